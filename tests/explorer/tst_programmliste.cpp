/*
 * Exercises the program list tab of FrmProjekt by setting its fields, clicking its buttons or
 * calling its click handlers directly, then compares the list rows, the edit fields, the changed
 * flags, the messages recorded in t.dialoge and the bytes of programmliste.ini. Each test builds
 * its own testumgebung::Formtest and writes plugins and programmliste.ini into its folder before
 * t.starten, because the list is filled when the form starts. The helper zeilen flattens the
 * top-level rows into "text|path|colour" strings, so a whole list is checked with one QCOMPARE.
 * cleanup unloads the forms and drops the shell-open replacement after every test.
 */
#include "testumgebung.h"
#include "hauptformen.h"
#include "tabhilfen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/shelloeffnen.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"

namespace {

// Rows as "text|path|colour" (colour "" for the list's own).
QStringList zeilen(const QTreeWidget *liste)
{
    // Only top-level rows are collected, in display order.
    QStringList z;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = liste->topLevelItem(i);
        const QBrush farbe = it->foreground(0);
        // A row without its own foreground has a NoBrush brush and gives an empty third field;
        // otherwise QColor::name() yields lower-case "#rrggbb", the form of rot and blau. Example:
        // a user entry gives "  Gimp|/usr/bin/gimp|", a header "Fremd-Programme||#ff0000".
        z << it->text(0) + '|' + it->text(1) + '|' + (farbe.style() == Qt::NoBrush ? QString() : farbe.color().name());
    }
    return z;
}

// Matches column 0 exactly, leading blanks included, so callers pass "  Tool" for a user row and
// "Fremd-Programme" for a header; the first match wins and nullptr means none.
QTreeWidgetItem *zeile_mit(const QTreeWidget *liste, const QString &text)
{
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(0) == text)
            return liste->topLevelItem(i);
    return nullptr;
}

void anklicken(FrmProjekt *p, const QString &text)
{
    QTreeWidgetItem *it = zeile_mit(p->lstvProgramme, text);
    // A failing QVERIFY2 only returns from this helper, reporting the text of the row not found;
    // the test is already marked as failed.
    QVERIFY2(it, qPrintable(text));
    // The click handler works on the current item, so it must be set before the handler is called
    // directly.
    p->lstvProgramme->setCurrentItem(it);
    p->lstvProgramme_Click();
}

void ausfuehrbar(const QString &pfad, bool ja)
{
    // The permissions are set outright, so every group and other bit is cleared; only the owner's
    // execute bit depends on ja.
    QFile::Permissions r = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile(pfad).setPermissions(ja ? r | QFileDevice::ExeOwner : r);
}

using testumgebung::KeinPlatz;

// Header rows are expected in rot and fixed rows (companion editors and plugin programs) in blau,
// as zeilen renders them.
const QString rot = "#ff0000", blau = "#0000ff";

}  // namespace

// The tab "Progra&mme": the fixed rows, the user's entries edited in the panel and kept in
// programmliste.ini, and the programs started with or without the document's path.
class TstProgrammliste : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        testumgebung::formen_entladen();
        // Passing an empty function drops the recorder installed by dokument_oeffnen, whose
        // captured list is gone once that test returns.
        shell_oeffnen_ersetzen({});
    }

    // Companion editors, the plug-in folder's programs (no libraries, no plain files),
    // the separator row once, then the user's entries from the file.
    void zeilen_beim_start()
    {
        testumgebung::Formtest t;
        const QString plugins = t.ordner.pfad("plugins/");
        // All six files get the same script; only the names and the execute bit decide which rows
        // appear.
        for (const char *n : {"werkzeug", "alt.exe", "GROSS.EXE", "libfoo.so", "libbar.so.1", "notiz.txt"})
            testumgebung::skript_schreiben(plugins + n, "exit 0\n");
        // notiz.txt loses its execute bit and is left out; the two libraries stay executable yet
        // are left out too, so their names alone exclude them.
        ausfuehrbar(plugins + "notiz.txt", false);
        // The entries keep their two leading blanks, and "Mail" has a path holding '@': the
        // expected row "/opt/a@b/mail" shows that each line is split at its first '@' only.
        t.ordner.schreiben("programmliste.ini", "  Gimp@/usr/bin/gimp\r\n  Mail@/opt/a@b/mail\r\n");
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        // The plugin rows show alt.exe as "alt" while GROSS.EXE keeps its name, and they come as
        // alt, GROSS.EXE, werkzeug, which is not byte order, where 'G' sorts before 'a'.
        QCOMPARE(zeilen(p->lstvProgramme),
                 (QStringList{"Editor-Programme||" + rot,
                              "  Struktur-Editor|" + t.ordner.pfad("struktur/zendrik") + "|" + blau,
                              "  Syntax-Editor|" + t.ordner.pfad("syntax/lumbrat") + "|" + blau,
                              "  alt|" + plugins + "alt.exe|" + blau, "  GROSS.EXE|" + plugins + "GROSS.EXE|" + blau,
                              "  werkzeug|" + plugins + "werkzeug|" + blau, "Fremd-Programme||" + rot,
                              "  Gimp|/usr/bin/gimp|", "  Mail|/opt/a@b/mail|"}));
        QCOMPARE(p->lstvProgramme->headerItem()->text(0), QString("Name"));
        QCOMPARE(p->lstvProgramme->headerItem()->text(1), QString("Pfad"));
        QVERIFY(p->picProgrammListeEdit->isHidden());
        // Reading the file at start does not count as a change.
        QVERIFY(!p->programmliste_geaendert);
    }

    // An entry added and saved is one line: the shown text, "@", the path, CR LF; the
    // fixed rows are never written.
    void hinzufuegen_und_speichern()
    {
        testumgebung::Formtest t;
        testumgebung::skript_schreiben(t.ordner.pfad("plugins/werkzeug"), "exit 0\n");
        // With no file, the list holds only the fixed rows, so the saved file can only contain the
        // entry added here.
        QFile::remove(t.ordner.pfad("programmliste.ini"));
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        p->btnProgrammListeEdit->click();
        p->txtProgrammName->setText("Tool");
        // The path has a blank and an '@'; only the name is checked for '@', so this path is kept
        // as typed.
        p->txtProgrammListe->setText("/opt/mein tool/tool@2");
        p->btnProgrammListeSave->click();
        // The panel's save sets the flag before anything reaches the disk; the file save at the
        // next step clears it.
        QVERIFY(p->programmliste_geaendert);
        QCOMPARE(zeilen(p->lstvProgramme).last(), QString("  Tool|/opt/mein tool/tool@2|"));
        p->btnProgrammListeINISave->click();
        QVERIFY(!p->programmliste_geaendert);
        // No fixed row is written, although the list also holds the companion editors and the
        // plugin program.
        QCOMPARE(t.ordner.lesen("programmliste.ini"), QByteArray("  Tool@/opt/mein tool/tool@2\r\n"));
        QVERIFY(t.dialoge.texte().isEmpty());
    }

    // The save replaces the row last clicked, found by its remembered name, and puts the
    // new entry at the end; a row that carries the new name stays.
    void ersetzen_data()
    {
        QTest::addColumn<QString>("geklickt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QStringList>("danach");  // the rows below "Fremd-Programme"
        // Clicking "  Tool" remembers "Tool"; the save removes that row from the middle and
        // appends the new one, so Neu and Rest move up.
        QTest::newRow("pfad-geaendert") << "  Tool" << "Tool" << "/neu/tool"
                                        << QStringList{"  Neu|/n|", "  Rest|/r|", "  Tool|/neu/tool|"};
        // The old row is found by the remembered name "Tool", not by the typed "Neu", so the
        // existing Neu row stays and a second Neu follows.
        QTest::newRow("name-geaendert") << "  Tool" << "Neu" << "/t"
                                        << QStringList{"  Neu|/n|", "  Rest|/r|", "  Neu|/t|"};
        // A fixed row comes below the separator, where it is stored like the user's own.
        QTest::newRow("feste-zeile") << "  Syntax-Editor" << "Syntax-Editor" << "/anders/lumbrat"
                                     << QStringList{"  Tool|/t|", "  Neu|/n|", "  Rest|/r|",
                                                    "  Syntax-Editor|/anders/lumbrat|"};
    }
    void ersetzen()
    {
        QFETCH(QString, geklickt);
        QFETCH(QString, name);
        QFETCH(QString, pfad);
        QFETCH(QStringList, danach);
        testumgebung::Formtest t;
        // Three user entries, which appear after the separator in this order before any save.
        t.ordner.schreiben("programmliste.ini", "  Tool@/t\r\n  Neu@/n\r\n  Rest@/r\r\n");
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        anklicken(p, geklickt);
        // The field gets the name without the list's two leading blanks.
        QCOMPARE(p->txtProgrammName->text(), geklickt.trimmed());
        p->txtProgrammName->setText(name);
        p->txtProgrammListe->setText(pfad);
        // The handler is called directly, with the edit panel still hidden; the save does not need
        // it shown.
        p->btnProgrammListeSave_Click();
        const QStringList alle = zeilen(p->lstvProgramme);
        // Only the rows after the separator are compared, found by its text and colour; for
        // "feste-zeile" the fixed row above it is outside the check.
        QCOMPARE(alle.mid(alle.indexOf("Fremd-Programme||" + rot) + 1), danach);
        QVERIFY(p->programmliste_geaendert);
        // The remembered name is used up: saving again adds a second row.
        p->btnProgrammListeSave_Click();
        // One row more than before means nothing was replaced.
        QCOMPARE(zeilen(p->lstvProgramme).size(), alle.size() + 1);
    }

    // A refused entry adds nothing, but marks the list as changed, so that the exit asks.
    void abgelehnt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("meldung");
        // The same message covers a missing name and a missing path.
        const QString fehlt = "Kein Programmname vergeben und/oder kein Programm gewählt!";
        QTest::newRow("ohne-name") << "" << "/t" << fehlt;
        QTest::newRow("ohne-pfad") << "Tool" << "" << fehlt;
        // As each line in the file splits at its first '@', a name such as "a@b" would read back
        // as name "a" with "b@/t" as its path.
        QTest::newRow("at-im-namen") << "a@b" << "/t" << "Der Programmname darf kein @ enthalten!";
    }
    void abgelehnt()
    {
        QFETCH(QString, name);
        QFETCH(QString, pfad);
        QFETCH(QString, meldung);
        testumgebung::Formtest t;
        // No user entries, so a save at exit writes an empty file.
        QFile::remove(t.ordner.pfad("programmliste.ini"));
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        // Snapshot of the rows, to show the refused save leaves them alone.
        const QStringList vorher = zeilen(p->lstvProgramme);
        p->txtProgrammName->setText(name);
        p->txtProgrammListe->setText(pfad);
        p->btnProgrammListeSave_Click();
        // Exactly one message, shown with the exclamation icon.
        QCOMPARE(t.dialoge.texte(), QStringList{meldung});
        QCOMPARE(t.dialoge.meldungen().at(0).symbol, dialoge::Symbol::Ausruf);
        QCOMPARE(zeilen(p->lstvProgramme), vorher);
        QVERIFY(p->programmliste_geaendert);
        // Clears the recorded messages so the exit question is the only one compared, and queues
        // Ja as its answer.
        t.dialoge.leeren();
        t.dialoge.antwort(dialoge::Antwort::Ja);
        // With Ja the list is saved and the exit goes ahead.
        QVERIFY(p->ende());
        QCOMPARE(t.dialoge.texte(), QStringList{"Plugins: Programmliste geändert !\r\nÄnderungen jetzt speichern ?"});
        // The file now exists and holds no bytes, as no row is the user's own.
        QCOMPARE(t.ordner.lesen("programmliste.ini"), QByteArray());
    }

    void loeschen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QStringList>("danach");
        QTest::addColumn<bool>("geaendert");
        // Both rows named "Neu" match; only the first, "/n", goes, and "/egal" in the path field
        // plays no part as long as it is not empty.
        QTest::newRow("gefunden") << "Neu" << "/egal" << QStringList{} << QStringList{"  Tool|/t|", "  Neu|/n2|"}
                                  << true;
        // No row is named "Fremd": nothing is removed, no message appears and the list counts as
        // unchanged.
        QTest::newRow("kein-treffer") << "Fremd" << "/f" << QStringList{}
                                      << QStringList{"  Tool|/t|", "  Neu|/n|", "  Neu|/n2|"} << false;
        // An empty path field stops the delete with a message, although "Tool" matches a row.
        QTest::newRow("ohne-pfad") << "Tool" << "" << QStringList{"Kein Programm zum Löschen ausgewählt!"}
                                   << QStringList{"  Tool|/t|", "  Neu|/n|", "  Neu|/n2|"} << false;
    }
    void loeschen()
    {
        QFETCH(QString, name);
        QFETCH(QString, pfad);
        QFETCH(QStringList, meldungen);
        QFETCH(QStringList, danach);
        QFETCH(bool, geaendert);
        testumgebung::Formtest t;
        // Two entries share the name "Neu" so that "gefunden" shows how many of them one delete
        // removes.
        t.ordner.schreiben("programmliste.ini", "  Tool@/t\r\n  Neu@/n\r\n  Neu@/n2\r\n");
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        p->txtProgrammName->setText(name);
        p->txtProgrammListe->setText(pfad);
        // The button is clicked rather than the handler called, so its connection is exercised
        // too.
        p->btnProgrammListeDelete->click();
        QCOMPARE(t.dialoge.texte(), meldungen);
        const QStringList alle = zeilen(p->lstvProgramme);
        QCOMPARE(alle.mid(alle.indexOf("Fremd-Programme||" + rot) + 1), danach);
        QCOMPARE(p->programmliste_geaendert, geaendert);
    }

    // A list that could not be written stays marked as changed, and the old file stays.
    void speichern_fehlgeschlagen()
    {
        testumgebung::Formtest t;
        t.ordner.schreiben("programmliste.ini", "  Alt@/alt\r\n");
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        p->txtProgrammName->setText("Neu");
        p->txtProgrammListe->setText("/neu");
        // The new entry is only in the list; the file still holds "  Alt@/alt".
        p->btnProgrammListeSave_Click();
        {
            // While k exists the write fails, as the false return shows; the closing brace ends it
            // before the second save.
            KeinPlatz k;
            QVERIFY(!p->btnProgrammListeINISave_Click());
        }
        QCOMPARE(t.dialoge.texte(), QStringList{"Programmliste konnte nicht gespeichert werden!"});
        QVERIFY(p->programmliste_geaendert);
        QCOMPARE(t.ordner.lesen("programmliste.ini"), QByteArray("  Alt@/alt\r\n"));
        // Only "programmliste.ini" matches the pattern, so the failed write leaves no partial copy
        // beside the old file.
        QCOMPARE(QDir(t.ordner.ordner()).entryList({"programmliste.ini*"}, QDir::Files),
                 QStringList{"programmliste.ini"});
        // Once k is gone the same list saves, and the new entry follows the old one.
        QVERIFY(p->btnProgrammListeINISave_Click());
        QCOMPARE(t.ordner.lesen("programmliste.ini"), QByteArray("  Alt@/alt\r\n  Neu@/neu\r\n"));
    }

    // A click fills both fields from the row and remembers its name; a click beside the
    // rows with none chosen changes nothing.
    void klick()
    {
        testumgebung::Formtest t;
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        // Nothing in the list is current yet, so the click must keep the typed name and show no
        // message.
        p->txtProgrammName->setText("getippt");
        p->lstvProgramme_Click();
        QCOMPARE(p->txtProgrammName->text(), QString("getippt"));
        QVERIFY(t.dialoge.texte().isEmpty());
        anklicken(p, "  Struktur-Editor");
        // The remembered name is stored without the two leading blanks, like the field.
        QCOMPARE(p->programmname, QString("Struktur-Editor"));
        QCOMPARE(p->txtProgrammName->text(), QString("Struktur-Editor"));
        QCOMPARE(p->txtProgrammListe->text(), t.ordner.pfad("struktur/zendrik"));
        // A header row has an empty path column, so the click empties the path field.
        anklicken(p, "Fremd-Programme");
        QCOMPARE(p->txtProgrammListe->text(), QString());
    }

    // The double click starts the row's program beside the editor, with the active
    // document's path as one argument when asked; header rows start nothing.
    void starten_data()
    {
        QTest::addColumn<QString>("zeile");        // "": no row chosen
        QTest::addColumn<bool>("mit_dateiname");
        QTest::addColumn<QString>("dokument");     // "": no window, "neu": untitled
        QTest::addColumn<QStringList>("argumente");  // "<pfad>": the document's path
        QTest::addColumn<QString>("meldung");
        // The document is open but the box is not ticked, so the program starts with no arguments.
        QTest::newRow("ohne-dateiname") << "  Tool" << false << "a b.htm" << QStringList{} << "";
        // "a b.htm" has a blank, and the expected list holds its path as a single element, so it
        // is not split at the blank.
        QTest::newRow("dateiname-mit-leerzeichen") << "  Tool" << true << "a b.htm" << QStringList{"<pfad>"} << "";
        // With the box ticked, an untitled document, or no window at all in the next row, gives
        // the message and starts nothing; "-" in argumente means no start.
        QTest::newRow("unbenannt") << "  Tool" << true << "neu" << QStringList{"-"} << "Datei ist nicht gespeichert!";
        QTest::newRow("ohne-fenster") << "  Tool" << true << "" << QStringList{"-"} << "Datei ist nicht gespeichert!";
        // A header row starts nothing and shows no message.
        QTest::newRow("kopfzeile") << "Editor-Programme" << true << "a b.htm" << QStringList{"-"} << "";
        // A double click on empty space with nothing current gives "Kein Programm vorhanden !".
        QTest::newRow("keine-zeile") << "" << false << "a b.htm" << QStringList{"-"} << "Kein Programm vorhanden !";
        // A plugin program takes the document path as a user entry does.
        QTest::newRow("plugin-programm") << "  werkzeug" << true << "a b.htm" << QStringList{"<pfad>"} << "";
    }
    void starten()
    {
        QFETCH(QString, zeile);
        QFETCH(bool, mit_dateiname);
        QFETCH(QString, dokument);
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        testumgebung::Formtest t;
        // zeuge records what is started; the user's program and the plugin werkzeug are both set
        // up through Zeuge::einsetzen.
        Zeuge zeuge;
        QTemporaryDir ablage;
        // The program lies in a folder with a blank, inside a temporary directory that lives until
        // the test returns.
        const QString programm = ablage.filePath("mein tool/tool");
        Zeuge::einsetzen(programm);
        Zeuge::einsetzen(t.ordner.pfad("plugins/werkzeug"));
        // The ini line is built from that temporary path at run time.
        t.ordner.schreiben("programmliste.ini", ("  Tool@" + programm + "\r\n").toUtf8());
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        QString pfad;
        // "neu" opens an untitled document, an empty name opens nothing, any other name creates
        // that file in ablage and opens it.
        if (dokument == "neu") {
            neues_dokument();
        } else if (!dokument.isEmpty()) {
            pfad = testumgebung::datei_anlegen(ablage.filePath(dokument));
            QVERIFY(datei_oeffnen(pfad));
        }
        if (mit_dateiname)
            p->chkMitDateiname->click();
        // Kept so the end can show that starting a program opened no editor window.
        const int fenster_vorher = fenster.size();
        // The tab must be shown so the list has a laid-out viewport for the mouse events and
        // visualItemRect.
        seite_zeigen(p, p->tabProgramme);
        if (zeile.isEmpty()) {
            // Aimed five pixels above the viewport's bottom edge, where, as the expected message
            // shows, no row lies.
            QTest::mouseDClick(p->lstvProgramme->viewport(), Qt::LeftButton, {},
                               QPoint(5, p->lstvProgramme->viewport()->height() - 5));
        } else {
            // x = 10 lies inside column 0; y is the middle of the named row.
            const QPoint punkt(10, p->lstvProgramme->visualItemRect(zeile_mit(p->lstvProgramme, zeile)).center().y());
            // The single click makes the row current before the double click, as a user's double
            // click does.
            QTest::mouseClick(p->lstvProgramme->viewport(), Qt::LeftButton, {}, punkt);
            QTest::mouseDClick(p->lstvProgramme->viewport(), Qt::LeftButton, {}, punkt);
        }
        QCOMPARE(t.dialoge.texte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        if (argumente == QStringList{"-"}) {
            QVERIFY(zeuge.nichts_gestartet());
        } else {
            QVERIFY(zeuge.gestartet());
            // "<pfad>" stands for the document path created above.
            QCOMPARE(zeuge.argumente(), argumente == QStringList{"<pfad>"} ? QStringList{pfad} : argumente);
        }
        QCOMPARE(fenster.size(), fenster_vorher);
    }

    // An entry that is no program opens through the desktop, without the document.
    void dokument_oeffnen()
    {
        testumgebung::Formtest t;
        QStringList geoeffnet;
        // Replaces the desktop opener with one that records each path and reports success.
        shell_oeffnen_ersetzen([&](const QString &z) {
            geoeffnet << z;
            return true;
        });
        // The entry names a document, not a program.
        t.ordner.schreiben("programmliste.ini", "  Handbuch@/doc/handbuch.pdf\r\n");
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        QVERIFY(datei_oeffnen(testumgebung::datei_anlegen(t.ordner.pfad("seite.htm"))));
        // The box is ticked, yet the expected call gets only the entry's path, not seite.htm.
        p->chkMitDateiname->click();
        anklicken(p, "  Handbuch");
        // anklicken made the row current, and the handler is called directly.
        p->lstvProgramme_DblClick();
        QCOMPARE(geoeffnet, QStringList{"/doc/handbuch.pdf"});
    }

    // The browse button fills the path field and marks the settings, not the list, as
    // changed; a cancelled dialog says so and changes nothing.
    void durchsuchen_data()
    {
        QTest::addColumn<QString>("gewaehlt");
        QTest::newRow("gewaehlt") << "/opt/mein tool/tool";
        QTest::newRow("abgebrochen") << "";
    }
    void durchsuchen()
    {
        QFETCH(QString, gewaehlt);
        testumgebung::Formtest t;
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        p->txtProgrammListe->setText("/alt");
        // An empty answer makes the dialog return nothing, as a cancel does.
        t.dialoge.datei_antwort(gewaehlt);
        p->btnProgrammListe->click();
        // The first recorded entry is the file dialog itself.
        QCOMPARE(t.dialoge.meldungen().at(0).art, testumgebung::Meldung::Art::DateiOeffnen);
        QCOMPARE(t.dialoge.meldungen().at(0).titel, QString("Programm suchen"));
        // The dialog gets no starting folder, although the field held "/alt".
        QCOMPARE(t.dialoge.letzte_dateiwahl().ordner, QString());
        const bool abgebrochen = gewaehlt.isEmpty();
        // mid(1) skips the dialog's own entry, leaving only the messages.
        QCOMPARE(t.dialoge.texte().mid(1), abgebrochen ? QStringList{"Kein Programm ausgewählt!"} : QStringList{});
        QCOMPARE(p->txtProgrammListe->text(), abgebrochen ? QString("/alt") : gewaehlt);
        // Only a chosen file marks the settings; the program list flag stays clear in both rows.
        QCOMPARE(p->einstellungen_geaendert, !abgebrochen);
        QVERIFY(!p->programmliste_geaendert);
    }

    // The edit button shows and hides the panel; hiding it empties both fields.
    void bearbeiten_umschalten()
    {
        testumgebung::Formtest t;
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        QCOMPARE(p->btnProgrammListeEdit->text(), QString("Programm bearbeiten / hinzufügen"));
        p->btnProgrammListeEdit->click();
        QVERIFY(!p->picProgrammListeEdit->isHidden());
        QCOMPARE(p->btnProgrammListeEdit->text(), QString("Editierbereich ausblenden"));
        p->txtProgrammName->setText("n");
        p->txtProgrammListe->setText("/p");
        // The second click hides the panel and clears both fields, so a later save starts from
        // empty fields.
        p->btnProgrammListeEdit->click();
        QVERIFY(p->picProgrammListeEdit->isHidden());
        QCOMPARE(p->btnProgrammListeEdit->text(), QString("Programm bearbeiten / hinzufügen"));
        QCOMPARE(p->txtProgrammName->text(), QString());
        QCOMPARE(p->txtProgrammListe->text(), QString());
    }
};

// The moc include below is needed because a Q_OBJECT class is declared in this .cpp file rather
// than in a header.
KORVANE_TEST_MAIN(TstProgrammliste)
#include "tst_programmliste.moc"
