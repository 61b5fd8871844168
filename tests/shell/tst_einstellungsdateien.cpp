/*
 * Tests the reading and writing of the settings file drelkam.ini, the compiler, program,
 * favourites and file-store lists, and the session log recentlist.ini. Tests create a
 * testumgebung::Programmordner whose folder the helpers read and write, then compare files byte
 * for byte, CRLF line ends and UTF-8 umlauts included. SkriptDialoge captures the messages a
 * failed read or write shows. Several helpers share global state, the window tables fenster and
 * fensternamen and notizen_anzeigen, which cleanup clears after every test together with
 * sitzung_vergessen.
 */
#include "testumgebung.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTreeWidget>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/programmordner.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmrecent.h"
#include "shell/gemeinsam.h"

namespace {

// Appends CRLF after every line, the last included; an empty list gives an empty array.
QByteArray zeilen(const QList<QByteArray> &z)
{
    QByteArray b;
    for (const QByteArray &s : z)
        b += s + "\r\n";
    return b;
}

// A settings file as the program writes it, umlauts included.
QList<QByteArray> volle_ini()
{
    return {"/home/anna/Projekte", "index.htm", "/usr/bin/kate -n", ".htm|.html|.php", "function|sub",
            "PHP", "http://localhost/jsp", "20", "tidy -q", "php", "http://localhost", " 1 ",
            "/opt/pb/compiler --größe", "/opt/rq/rc", " 0 ", "3", " 1 ", " 0 ", " 2 ", " 1 ", " 0 ", "False"};
}

// Flattens each top-level row to 'column0|column1' so both columns compare as one string.
QStringList programmzeilen(const QTreeWidget *l)
{
    QStringList z;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        z << l->topLevelItem(i)->text(0) + "|" + l->topLevelItem(i)->text(1);
    return z;
}

// The two heading rows the program list is read after; without them a save leaves the file as it
// is.
void fremdzeile(QTreeWidget *l)
{
    new QTreeWidgetItem(l, QStringList{"Editor-Programme", ""});
    new QTreeWidgetItem(l, QStringList{"Fremd-Programme", ""});
}

}  // namespace

// The six settings and list files: exact bytes, short and broken files, the session log.
class TstEinstellungsdateien : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Clears the globals sitzung_block_und_grenze and the notes tests fill, so a session block
        // or window entry cannot reach the next test.
        sitzung_vergessen();
        fenster.clear();
        fensternamen.clear();
        notizen_anzeigen.clear();
    }

    void ini_rundreise_bytegenau()
    {
        testumgebung::Programmordner ordner;
        const QByteArray datei = zeilen(volle_ini());
        ordner.schreiben("drelkam.ini", datei);
        testumgebung::SkriptDialoge d;
        FrmProjekt p;
        QVERIFY(ini_einstellungen_einlesen(&p));
        QVERIFY(d.texte().isEmpty());
        QCOMPARE(p.txtPureBasic->text(), QString("/opt/pb/compiler --größe"));
        QCOMPARE(p.chkPHPHost->checkState(), Qt::Checked);
        QCOMPARE(p.chkEditorkomponente->checkState(), Qt::PartiallyChecked);
        QCOMPARE(p.chkSitzung->checkState(), Qt::Unchecked);
        QCOMPARE(notizen_anzeigen, QString("False"));
        QVERIFY(!p.mnuProjektnotizen->isChecked());
        // Emptied first, so the comparison proves the save wrote every byte itself, blanks around
        // check digits included.
        ordner.schreiben("drelkam.ini", "");
        QVERIFY(ini_einstellungen_speichern(&p));
        QCOMPARE(ordner.lesen("drelkam.ini"), datei);
    }

    // The rooms read each setting by its line: every line of the file comes back through
    // its accessor, whatever kind of control holds it.
    void einstellung_nach_zeile()
    {
        testumgebung::Programmordner ordner;
        const QList<QByteArray> voll = volle_ini();
        ordner.schreiben("drelkam.ini", zeilen(voll));
        testumgebung::SkriptDialoge d;
        QVERIFY(ini_einstellungen_einlesen(frmProjekt()));
        QCOMPARE(int(einstellungszeilen().size()), 21);
        for (int z = 1; z <= 21; ++z) {
            const auto zeile = einstellung::Zeile(z);
            const QString gelesen = QString::fromUtf8(voll.at(z - 1));
            const Einstellungszeile &e = einstellungszeilen().at(z - 1);
            QCOMPARE(e.zeile, z);
            // Text lines must come back verbatim; for a check line the text accessor gives an
            // empty string and the check accessor the state, ' 2 ' trimming to 2 and
            // PartiallyChecked.
            if (e.text) {
                QCOMPARE(einstellung::text(zeile), gelesen);
            } else {
                QCOMPARE(einstellung::text(zeile), QString());
                // Stored as 0 clear, 1 set, 2 greyed.
                const Qt::CheckState stand[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
                QCOMPARE(einstellung::haken(zeile), stand[gelesen.trimmed().toInt()]);
            }
        }
        QCOMPARE(einstellung::text(einstellung::Standardsyntax), QString("PHP"));
        QCOMPARE(einstellung::haken(einstellung::AndereEditorkomponente), Qt::PartiallyChecked);
        // Unloads the form frmProjekt() returned, which this test filled from the file.
        frmProjekt_entladen();
    }

    void ini_speichern_format()
    {
        testumgebung::Programmordner ordner;
        FrmProjekt p;
        p.chkFenster->setCheckState(Qt::Checked);
        p.mnuProjektnotizen->setChecked(true);
        // A line break inside a value would shift every later line.
        p.txtCodeBrowser->setText("function\r\nsub\nclass");
        QVERIFY(ini_einstellungen_speichern(&p));
        const QByteArray b = ordner.lesen("drelkam.ini");
        // Equal counts of CRLF and LF show every one of the 22 lines ends in CRLF and no bare LF
        // is left.
        QCOMPARE(b.count("\r\n"), 22);
        QCOMPARE(b.count('\n'), 22);
        const QList<QByteArray> z = b.split('\n');
        QCOMPARE(z.at(4), QByteArray("function sub class\r"));
        QCOMPARE(z.at(7), QByteArray("5\r"));
        QCOMPARE(z.at(11), QByteArray(" 0 \r"));
        QCOMPARE(z.at(14), QByteArray(" 1 \r"));
        QCOMPARE(z.at(21), QByteArray("True\r"));
    }

    // Lines read before a fault stay applied; later settings keep their values.
    void ini_kurz_oder_kaputt_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("gelesen");  // lines applied
        QList<QByteArray> zehn = volle_ini().mid(0, 10);
        // A file of 10 lines applies those 10 and then fails.
        QTest::newRow("zehn-zeilen") << zeilen(zehn) << 10;
        QList<QByteArray> leer12 = volle_ini();
        leer12[11] = "";
        QTest::newRow("leere-haken-zeile") << zeilen(leer12) << 11;
        QList<QByteArray> drei = volle_ini();
        drei[14] = " 3 ";
        QTest::newRow("haken-wert-3") << zeilen(drei) << 14;
        QList<QByteArray> wort = volle_ini();
        wort[16] = "ja";
        QTest::newRow("haken-wort") << zeilen(wort) << 16;
        QTest::newRow("ohne-zeile-22") << zeilen(volle_ini().mid(0, 21)) << 21;
        QTest::newRow("leere-datei") << QByteArray() << 0;
        // 'fehlt' is a marker, not content: the test deletes the file instead of writing it.
        QTest::newRow("fehlt") << QByteArray("fehlt") << 0;
    }
    void ini_kurz_oder_kaputt()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, gelesen);
        testumgebung::Programmordner ordner;
        if (datei != "fehlt")
            ordner.schreiben("drelkam.ini", datei);
        else
            QFile::remove(ordner.pfad("drelkam.ini"));
        testumgebung::SkriptDialoge d;
        FrmProjekt p;
        // Every control is preset to 'alt' or unchecked so applied lines can be told from
        // untouched ones; an entry's text member pointer names a text field, otherwise its haken
        // pointer names a check box.
        for (const Einstellungszeile &e : einstellungszeilen()) {
            if (e.text)
                (p.*e.text)->setText("alt");
            else
                (p.*e.haken)->setCheckState(Qt::Unchecked);
        }
        p.mnuProjektnotizen->setChecked(true);
        notizen_anzeigen = "vorher";
        // Every kind of fault fails the read with the same 'could not be opened' message, two
        // blanks before 'konnte', and an exclamation symbol.
        QVERIFY(!ini_einstellungen_einlesen(&p));
        QCOMPARE(d.texte(), QStringList{"Datei: " + QDir::toNativeSeparators(ordner.ordner())
                                        + QDir::separator() + "drelkam.ini  konnte nicht geöffnet werden !"});
        QCOMPARE(d.meldungen().first().symbol, dialoge::Symbol::Ausruf);
        const QList<QByteArray> voll = volle_ini();
        for (const Einstellungszeile &e : einstellungszeilen()) {
            // Text lines up to the fault carry the file's values; of the check lines only those
            // past the fault are compared, and they must still be unchecked.
            const bool angewandt = e.zeile <= gelesen;
            if (e.text)
                QCOMPARE((p.*e.text)->text(), angewandt ? QString::fromUtf8(voll.at(e.zeile - 1)) : QString("alt"));
            else if (!angewandt)
                QCOMPARE((p.*e.haken)->checkState(), Qt::Unchecked);
        }
        QCOMPARE(notizen_anzeigen, QString("vorher"));
        QVERIFY(p.mnuProjektnotizen->isChecked());
    }

    void notizen_zeile_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<bool>("haken");
        // Of these rows only 'False' and 'Falsch' uncheck the notes menu; lower-case 'false',
        // 'True' and an empty line leave it checked, while notizen_anzeigen keeps the line as
        // read.
        QTest::newRow("False") << QByteArray("False") << false;
        QTest::newRow("Falsch") << QByteArray("Falsch") << false;
        QTest::newRow("false-klein") << QByteArray("false") << true;
        QTest::newRow("True") << QByteArray("True") << true;
        QTest::newRow("leer") << QByteArray("") << true;
    }
    void notizen_zeile()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(bool, haken);
        testumgebung::Programmordner ordner;
        QList<QByteArray> z = volle_ini();
        z[21] = zeile;
        ordner.schreiben("drelkam.ini", zeilen(z) + "Zeile 23 wird nicht gelesen\r\n");
        testumgebung::SkriptDialoge d;
        FrmProjekt p;
        QVERIFY(ini_einstellungen_einlesen(&p));
        QCOMPARE(notizen_anzeigen, QString::fromUtf8(zeile));
        QCOMPARE(p.mnuProjektnotizen->isChecked(), haken);
    }

    void ini_schreibfehler()
    {
        testumgebung::Programmordner ordner;
        // A folder where the file should be: the write fails and says so.
        QFile::remove(ordner.pfad("drelkam.ini"));
        QDir(ordner.ordner()).mkdir("drelkam.ini");
        testumgebung::SkriptDialoge d;
        FrmProjekt p;
        // The save fails with one message naming the full native path, one blank before 'konnte'.
        QVERIFY(!ini_einstellungen_speichern(&p));
        QCOMPARE(d.texte(), QStringList{"Datei: " + QDir::toNativeSeparators(ordner.ordner()) + QDir::separator()
                                        + "drelkam.ini konnte nicht gespeichert werden !"});
    }

    void compilerliste()
    {
        testumgebung::Programmordner ordner;
        testumgebung::SkriptDialoge d;
        FrmProjekt p;
        p.cboBenutzerdefiniert->addItem("alt");
        compilerliste_einlesen(&p);  // missing file: the list is empty
        QCOMPARE(p.cboBenutzerdefiniert->count(), 0);
        // An empty list saves as zero bytes.
        QVERIFY(compilerliste_speichern(&p));
        QCOMPARE(ordner.lesen("compiler.ini"), QByteArray());
        const QByteArray datei = "/usr/bin/gcc -Wall\r\n/opt/jäger/bin/interp\r\n";
        ordner.schreiben("compiler.ini", datei);
        // Two CRLF lines with a UTF-8 umlaut; reading again gives exactly those two entries.
        compilerliste_einlesen(&p);
        QCOMPARE(p.cboBenutzerdefiniert->count(), 2);
        QCOMPARE(p.cboBenutzerdefiniert->itemText(1), QString("/opt/jäger/bin/interp"));
        // Other content first, so the save must rebuild the original bytes from the combo box
        // alone.
        ordner.schreiben("compiler.ini", "x");
        QVERIFY(compilerliste_speichern(&p));
        QCOMPARE(ordner.lesen("compiler.ini"), datei);
        QDir().remove(ordner.pfad("compiler.ini"));
        // A folder named like the file makes the save fail with the list's own message.
        QDir(ordner.ordner()).mkdir("compiler.ini");
        QVERIFY(!compilerliste_speichern(&p));
        QCOMPARE(d.texte().last(),
                 QString("Benutzerdefinierte Compiler-/Interpreterliste konnte nicht gespeichert werden!"));
    }

    void programmliste_lesen_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QByteArray>("gespeichert");
        // Each line is name@path split at the first '@', so an '@' in the path stays; leading
        // blanks of the name are kept.
        QTest::newRow("zwei-programme") << QByteArray("  Gimp@/usr/bin/gimp\r\n  Töne@/opt/töne\r\n")
                                        << QStringList{"  Gimp|/usr/bin/gimp", "  Töne|/opt/töne"}
                                        << QByteArray("  Gimp@/usr/bin/gimp\r\n  Töne@/opt/töne\r\n");
        QTest::newRow("at-im-pfad") << QByteArray("  Mail@/opt/a@b/mail\r\n")
                                    << QStringList{"  Mail|/opt/a@b/mail"} << QByteArray("  Mail@/opt/a@b/mail\r\n");
        // A line without '@' reads as a name with an empty path and is saved back with a trailing
        // '@'.
        QTest::newRow("zeile-ohne-at-liest-weiter")
            << QByteArray("  A@/a\r\nkaputt\r\n  B@/b\r\n") << QStringList{"  A|/a", "kaputt|", "  B|/b"}
            << QByteArray("  A@/a\r\nkaputt@\r\n  B@/b\r\n");
        // An empty line is dropped without ending the read, and a bare LF also ends a line; the
        // save writes CRLF after every entry.
        QTest::newRow("leerzeile-liest-weiter") << QByteArray("  A@/a\r\n\r\n  B@/b\n")
                                               << QStringList{"  A|/a", "  B|/b"}
                                               << QByteArray("  A@/a\r\n  B@/b\r\n");
        // Found by fuzzing: U+FEFF starting a line is text, and stays when it comes first.
        QTest::newRow("feff-zeile") << QByteArray("\r\xef\xbb\xbf\r\r\n") << QStringList{QChar(0xFEFF) + QStringLiteral("|")}
                                    << QByteArray("\xef\xbb\xbf\xef\xbb\xbf@\r\n");
    }
    void programmliste_lesen()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, zeilen);
        QFETCH(QByteArray, gespeichert);
        testumgebung::Programmordner ordner;
        ordner.schreiben("programmliste.ini", datei);
        FrmProjekt p;
        fremdzeile(p.lstvProgramme);
        programmliste_einlesen(&p);
        // Entries read from the file follow the two heading rows in file order.
        QCOMPARE(programmzeilen(p.lstvProgramme), QStringList({"Editor-Programme|", "Fremd-Programme|"}) + zeilen);
        QVERIFY(programmliste_speichern(&p));
        QCOMPARE(ordner.lesen("programmliste.ini"), gespeichert);
    }

    void programmliste_speichern_grenzen()
    {
        testumgebung::Programmordner ordner;
        ordner.schreiben("programmliste.ini", "  A@/a\r\n");
        testumgebung::SkriptDialoge d;
        FrmProjekt p;
        programmliste_einlesen(&p);  // missing separator row: nothing is stored
        QVERIFY(programmliste_speichern(&p));
        QCOMPARE(ordner.lesen("programmliste.ini"), QByteArray("  A@/a\r\n"));
        // With the heading rows and no programs left, a save empties the file.
        p.lstvProgramme->clear();
        fremdzeile(p.lstvProgramme);
        QVERIFY(programmliste_speichern(&p));
        QCOMPARE(ordner.lesen("programmliste.ini"), QByteArray());
        QDir().remove(ordner.pfad("programmliste.ini"));
        QDir(ordner.ordner()).mkdir("programmliste.ini");
        QVERIFY(!programmliste_speichern(&p));
        QCOMPARE(d.texte(), QStringList{"Programmliste konnte nicht gespeichert werden!"});
    }

    void listen_des_sitzungsmanagers()
    {
        testumgebung::Programmordner ordner;
        FrmRecent r;
        r.lstFavoriten->addItem("alt");
        // Reading missing files clears the old 'alt' entry and leaves the lists empty.
        favoriten_einlesen(&r);
        dateispeicher_einlesen(&r);
        QCOMPARE(r.lstFavoriten->count(), 0);
        const QByteArray fav = "/home/anna/Übungen\r\n/srv/www\r\n";
        const QByteArray speicher = "/srv/www/index.htm\r\n";
        ordner.schreiben("favoriten.ini", fav);
        ordner.schreiben("dateispeicher.ini", speicher);
        favoriten_einlesen(&r);
        dateispeicher_einlesen(&r);
        QCOMPARE(r.lstFavoriten->count(), 2);
        QDir().remove(ordner.pfad("favoriten.ini"));
        QDir().remove(ordner.pfad("dateispeicher.ini"));
        // The files were deleted after reading, so these saves must recreate them byte for byte
        // from the lists.
        QVERIFY(r.favoriten_speichern());
        QVERIFY(r.dateispeicher_speichern());
        QCOMPARE(ordner.lesen("favoriten.ini"), fav);
        QCOMPARE(ordner.lesen("dateispeicher.ini"), speicher);
        // A header, a path and a lone blank are each written with CRLF; the blank line survives.
        r.lstRecent->addItems({"---------- SITZUNG VOM 01.02.2026 10:00:00 --------------------", "/a.htm", " "});
        QVERIFY(r.datei_speichern());
        QCOMPARE(ordner.lesen("recentlist.ini"),
                 QByteArray("---------- SITZUNG VOM 01.02.2026 10:00:00 --------------------\r\n/a.htm\r\n \r\n"));
    }

    void sitzungsliste_data()
    {
        QTest::addColumn<QString>("anzahl");
        QTest::addColumn<int>("zeilen");
        // txtRecentanzahl sets how many lines follow the first: '5' gives 6 items, '0' and a
        // non-number only the first, and '50' stops at the file's 10 lines.
        QTest::newRow("fuenf") << "5" << 6;
        QTest::newRow("null") << "0" << 1;
        QTest::newRow("keine-zahl") << "viele" << 1;
        QTest::newRow("mehr-als-datei") << "50" << 10;
    }
    void sitzungsliste()
    {
        QFETCH(QString, anzahl);
        QFETCH(int, zeilen);
        testumgebung::Programmordner ordner;
        QByteArray datei;
        for (int i = 0; i < 10; ++i)
            datei += "zeile " + QByteArray::number(i) + "\r\n";
        ordner.schreiben("recentlist.ini", datei);
        FrmProjekt p;
        FrmRecent r;
        p.txtRecentanzahl->setText(anzahl);
        sitzungen_einlesen(&r, &p);
        QCOMPARE(r.lstRecent->count(), zeilen);
        QCOMPARE(r.lstRecent->item(0)->text(), QString("zeile 0"));
    }

    void sitzung_ohne_inhalt_schreibt_nichts()
    {
        testumgebung::Programmordner ordner;
        FrmProjekt p;
        FrmRecent r;
        p.lstFenster->addItems({"unbenannt 1", "unbenannt 2"});
        // With only untitled entries in the window list, the save succeeds but writes nothing: no
        // file is created and an existing one keeps its bytes.
        QVERIFY(sitzung_speichern(&p, &r));
        QVERIFY(!QFile::exists(ordner.pfad("recentlist.ini")));
        ordner.schreiben("recentlist.ini", "alt\r\n");
        QVERIFY(sitzung_speichern(&p, &r));
        QCOMPARE(ordner.lesen("recentlist.ini"), QByteArray("alt\r\n"));
    }

    // 20 - 3 window-list entries (one untitled) - 1 file store entry = 16 old lines.
    void sitzung_block_und_grenze()
    {
        testumgebung::Programmordner ordner;
        QByteArray alt;
        for (int i = 1; i <= 30; ++i)
            alt += "alt " + QByteArray::number(i) + "\r\n";
        ordner.schreiben("recentlist.ini", alt);
        FrmProjekt p;
        FrmRecent r;
        p.txtRecentanzahl->setText("20");
        p.lblProjekt->setText("/p/projekt.hpj");
        QList<FrmHaupt *> eigene;
        // Slot 0 of fenster and fensternamen stays unused; windows 1 to 3 are listed as 'path
        // index', the form the window list holds.
        fenster.resize(4);
        fensternamen.resize(4);
        const QStringList pfade = {"", "/p/a.htm", "unbenannt", "/p/ü b.php"};
        for (int i = 1; i <= 3; ++i) {
            auto *f = new FrmHaupt;
            eigene << f;
            f->MeCaption->setText(pfade[i]);
            fenster[i] = f;
            fensternamen[i] = pfade[i] + " " + QString::number(i);
        }
        // The window list's order decides the order of the paths.
        p.lstFenster->addItems({fensternamen[3], fensternamen[2], fensternamen[1]});
        r.lstDateispeicher->addItem("/p/gespeichert.css");
        QVERIFY(sitzung_speichern(&p, &r));
        QStringList z = QString::fromUtf8(ordner.lesen("recentlist.ini")).split("\r\n");
        // The file ends with CRLF, so splitting leaves one empty string last.
        QCOMPARE(z.takeLast(), QString());
        // The header carries the save's date and time, so only its shape is matched.
        QVERIFY(QRegularExpression("^---------- SITZUNG VOM \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d "
                                   "--------------------$")
                    .match(z.at(0))
                    .hasMatch());
        // The block is header, project path, the window paths in window-list order without the
        // untitled one, the file-store entries, then a blank line.
        QCOMPARE(z.mid(1, 5), QStringList({"/p/projekt.hpj", "/p/ü b.php", "/p/a.htm", "/p/gespeichert.css", " "}));
        // 6 block lines plus 16 old ones: the log is kept to 20 written paths, 'alt 16' is the
        // last old line kept, and 'alt 17' to 'alt 30' are dropped.
        QCOMPARE(z.size(), 6 + 16);
        QCOMPARE(z.at(6), QString("alt 1"));
        QCOMPARE(z.last(), QString("alt 16"));

        // An exit that stopped and runs again replaces its block: no second block.
        r.lstDateispeicher->clear();
        QVERIFY(sitzung_speichern(&p, &r));
        z = QString::fromUtf8(ordner.lesen("recentlist.ini")).split("\r\n");
        // One header only: the earlier block is replaced, and with the file store now empty the
        // block is a line shorter, so old lines start at index 5.
        QCOMPARE(z.filter("SITZUNG VOM").size(), 1);
        QCOMPARE(z.at(5), QString("alt 1"));
        // The windows were made with new and are freed here; fenster still holds their pointers
        // until cleanup clears it.
        qDeleteAll(eigene);
    }

    void sitzung_ohne_datei_wird_geschrieben()
    {
        testumgebung::Programmordner ordner;
        FrmProjekt p;
        FrmRecent r;
        r.lstDateispeicher->addItem("/p/x.htm");
        QVERIFY(sitzung_speichern(&p, &r));
        const QList<QByteArray> z = ordner.lesen("recentlist.ini").split('\n');
        // Header, path, blank line, and the empty string after the final CRLF.
        QCOMPARE(z.size(), 4);
        QCOMPARE(z.at(1), QByteArray("/p/x.htm\r"));
        QCOMPARE(z.at(2), QByteArray(" \r"));
    }

    // Settings and lists on a full disk: the save says so and the file keeps its bytes.
    void voller_datentraeger_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("drelkam.ini") << "drelkam.ini";
        QTest::newRow("compiler.ini") << "compiler.ini";
        QTest::newRow("programmliste.ini") << "programmliste.ini";
    }
    void voller_datentraeger()
    {
        QFETCH(QString, datei);
        testumgebung::KleinesDateisystem fs;
        // Skipped when the small file system cannot be set up; fs.grund() gives the reason.
        if (!fs.bereit())
            QSKIP(qPrintable(fs.grund()));
        testumgebung::Programmordner ordner;
        testumgebung::SkriptDialoge d;
        FrmProjekt p;
        QVERIFY(ini_einstellungen_einlesen(&p));
        fremdzeile(p.lstvProgramme);
        // Forty compiler entries and forty programs give each save more than a few bytes to write.
        for (int i = 0; i < 40; ++i) {
            p.cboBenutzerdefiniert->addItem(QStringLiteral("/opt/compiler/%1 --option").arg(i));
            new QTreeWidgetItem(p.lstvProgramme, QStringList{QStringLiteral("  Programm %1").arg(i), "/usr/bin/x"});
        }
        const QByteArray alt = "alt\r\n";
        QFile f(fs.pfad(datei));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(alt);
        f.close();
        // The program folder points at the small file system only for the save and is set back
        // before any QVERIFY can return early.
        programmordner::setzen(fs.ordner());
        // Filled after the old file is written, so those 5 bytes exist before the space runs out.
        fs.fuellen();
        const bool gespeichert = datei == "drelkam.ini" ? ini_einstellungen_speichern(&p)
            : datei == "compiler.ini"                   ? compilerliste_speichern(&p)
                                                        : programmliste_speichern(&p);
        programmordner::setzen(ordner.ordner());
        QVERIFY(!gespeichert);
        QCOMPARE(d.texte().size(), 1);
        QVERIFY(d.texte().first().contains("konnte nicht gespeichert werden"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A failed save leaves the old bytes, not a truncated or empty file.
        QCOMPARE(f.readAll(), alt);
    }

    // The session log at exit: a failed write is reported (it holds no user text, so the
    // exit goes on), and the old log stays. A folder, a FIFO, a socket or a link to a FIFO
    // (as to a device) in the log's place stays what it is.
    void sitzung_schreibfehler_wird_gemeldet_data()
    {
        QTest::addColumn<QString>("art");  // a kind of testumgebung::Sonderdatei
        for (const char *art : {"ordner", "fifo", "socket", "link-fifo"})
            QTest::newRow(art) << QString::fromLatin1(art);
    }
    void sitzung_schreibfehler_wird_gemeldet()
    {
        QFETCH(QString, art);
        testumgebung::Programmordner ordner;
        testumgebung::SkriptDialoge d;
        QFile::remove(ordner.pfad("recentlist.ini"));
        // Puts a special file of the given kind where the log belongs; log.unversehrt checks it
        // afterwards.
        testumgebung::Sonderdatei log(ordner.pfad("recentlist.ini"), art);
        QVERIFY(log.bereit());
        FrmProjekt p;
        FrmRecent r;
        r.lstDateispeicher->addItem("/p/x.htm");
        // The save fails and reports one message with the log's full native path, one blank before
        // 'konnte'.
        QVERIFY(!sitzung_speichern(&p, &r));
        QCOMPARE(d.texte(), QStringList{"Datei: " + QDir::toNativeSeparators(ordner.pfad("recentlist.ini"))
                                        + " konnte nicht gespeichert werden !"});
        QVERIFY(log.unversehrt());
    }
};

KORVANE_TEST_MAIN(TstEinstellungsdateien)
#include "tst_einstellungsdateien.moc"
