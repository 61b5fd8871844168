// The plug-in contract as the toolbox window lives it: listing, information and runs of
// real shared libraries through the helper process, including libraries that crash,
// hang, answer nothing or lack exports.
#include "testumgebung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QScopeGuard>
#include <QLabel>
#include <Qsci/qsciscintilla.h>
#include <memory>

#include "platform/programmordner.h"
#include "toolbox/frmloader.h"
#include "toolbox/pluginwirt.h"

namespace {

// These are the message texts the tests expect: one per library that fails while the list is
// filled, one for failed information, and one for a run that gives no usable answer.
const QString kLadeFehler = QStringLiteral("Fehler beim Laden der Plugins!");
const QString kInfoFehler = QStringLiteral("Fehler beim Anzeigen der Plugininformationen!");
const QString kKeinPlugin = QStringLiteral("Kein Plugin ausgewählt!");

// Entry in the plug-in folder <- the library it is a copy of.
struct Kopie {
    const char *eintrag;
    const char *bibliothek;
};
// Several entries share one library, so that names with a blank, an ampersand, a leading dot or a
// different case are tested apart from what the library does. ab.so is a copy of nurlauf.so and
// sits next to a&b.so, so a run of the wrong entry would insert "nur lauf" instead of upper case.
const Kopie kKopien[] = {
    {"gross.so", MITGELIEFERTE_PLUGINS "/grossbuchstaben.so"},
    {"mit blank.so", MITGELIEFERTE_PLUGINS "/grossbuchstaben.so"},
    {"a&b.so", MITGELIEFERTE_PLUGINS "/grossbuchstaben.so"},
    {"ab.so", TESTPLUGINS "/nurlauf.so"},
    {"Html.so", MITGELIEFERTE_PLUGINS "/html_maskieren.so"},
    {"nurlauf.so", TESTPLUGINS "/nurlauf.so"},
    {".versteckt.so", TESTPLUGINS "/nurlauf.so"},
    {"art7.so", TESTPLUGINS "/art7.so"},
    {"ohnelauf.so", TESTPLUGINS "/ohnelauf.so"},
    {"absturz_lauf.so", TESTPLUGINS "/absturz_lauf.so"},
    {"absturz_name.so", TESTPLUGINS "/absturz_name.so"},
    {"haengt.so", TESTPLUGINS "/haengt.so"},
    {"beendet.so", TESTPLUGINS "/beendet.so"},
    {"zeilenenden.so", TESTPLUGINS "/zeilenenden.so"},
};

}  // namespace

// Every case builds its own window over the one program folder filled in initTestCase. The cases
// share that folder and the helper path set there. The cases that change the helper, the time
// limit or the program folder change them again before they end.
class TstPluginlauf : public QObject {
    Q_OBJECT

    std::unique_ptr<testumgebung::Programmordner> m_ordner;
    // It is kept so that a case that opens another program folder can point the program back here.
    QString m_pfad;  // the temporary program folder

    // Building the window fills lstPlugins from the plug-in folder, and load failures are reported
    // at that moment. This is why cases that check messages call dialoge.leeren() after this.
    std::unique_ptr<FrmLoader> fenster()
    {
        auto f = std::make_unique<FrmLoader>();
        f->FormCreate({});
        return f;
    }

    // The plug-in that answers as asked, in the plug-in folder while the guard lives (the
    // folder's listing is checked elsewhere without it).
    auto antworten_bereitstellen()
    {
        const QString kopie = m_ordner->pfad(QStringLiteral("plugins/antworten.so"));
        QFile::copy(QStringLiteral(TESTPLUGINS "/antworten.so"), kopie);
        // The guard must be kept in a named variable, as the callers do with weg; if the result
        // were dropped, the copy would be removed at once.
        return qScopeGuard([kopie] { QFile::remove(kopie); });
    }

    static QListWidgetItem *eintrag(FrmLoader &f, const QString &text)
    {
        const auto treffer = f.lstPlugins->findItems(text, Qt::MatchExactly);
        // This returns null when no entry has exactly this text, and callers pass that on as it
        // is.
        return treffer.isEmpty() ? nullptr : treffer.constFirst();
    }

private slots:
    // The helper's answer as bytes: a library can write into the channel itself, so the
    // reader takes nothing on trust, least of all a length.
    void antwort_lesen_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<bool>("gelesen");
        // Each field is a header of name and decimal byte count ended by LF, then exactly that
        // many bytes. Here name gets "abc", art gets "1", and "ende 0" closes the answer.
        QTest::newRow("vollstaendig") << QByteArray("name 3\nabcart 1\n1ende 0\n") << true;
        QTest::newRow("ohne-ende") << QByteArray("name 3\nabc") << false;
        // The nine bytes swallow "abcende 0", leaving only "\n" and no ende header, so a count
        // running over the next header fails.
        QTest::newRow("laenge-zu-gross") << QByteArray("name 9\nabcende 0\n") << false;
        QTest::newRow("laenge-ueberlauf") << QByteArray("ende 9223372036854775807\n") << false;
        // After the one byte of name, the read position plus this count passes the signed 64-bit
        // limit; the reader must refuse it rather than wrap around.
        QTest::newRow("laenge-ueberlauf-nach-feld") << QByteArray("name 1\naende 9223372036854775806\nx") << false;
        QTest::newRow("laenge-negativ") << QByteArray("name -1\nende 0\n") << false;
        QTest::newRow("kopf-ohne-laenge") << QByteArray("ende\n") << false;
        QTest::newRow("art-keine-zahl") << QByteArray("art 2\nx1ende 0\n") << false;
        // 4294967296 needs more than 32 bits, so it does not fit the int32_t that pluginbackvalue
        // returns.
        QTest::newRow("art-zu-gross") << QByteArray("art 10\n4294967296ende 0\n") << false;
        // Negative kinds are accepted, since the kind is a signed 32-bit value.
        QTest::newRow("art-negativ") << QByteArray("art 2\n-5ende 0\n") << true;
        QTest::newRow("leer") << QByteArray() << false;
    }
    void antwort_lesen()
    {
        QFETCH(QByteArray, daten);
        QFETCH(bool, gelesen);
        QHash<QByteArray, QByteArray> felder;
        // Only the result and the presence of ende are checked here, not the field values.
        QCOMPARE(pluginwirt::antwort_lesen(daten, &felder), gelesen);
        if (gelesen)
            QVERIFY(felder.contains("ende"));
    }

    void initTestCase()
    {
        // Every listing, information request and run goes through this helper executable;
        // fehlender_helfer_meldet_statt_abzustuerzen points it elsewhere for a moment.
        pluginwirt::setze_helfer(QStringLiteral(WIRT));
#ifdef KORVANE_SANITIZER_BAU
        // The libraries that crash here do it on purpose: their helper dies of the signal as
        // in a normal build, instead of the sanitizers reporting the crash as a fault of ours.
        const QByteArray asan = qgetenv("ASAN_OPTIONS");
        // The option is appended, so any options already in the environment stay in force.
        qputenv("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "handle_segv=0");
#endif
        m_ordner = std::make_unique<testumgebung::Programmordner>(false);
        for (const Kopie &k : kKopien)
            QVERIFY2(QFile::copy(QString::fromUtf8(k.bibliothek), m_ordner->pfad(QStringLiteral("plugins/") +
                                                                                 QString::fromUtf8(k.eintrag))),
                     k.eintrag);
        // The name matches the .so pattern, so it is listed, but it is no library and loading
        // fails.
        m_ordner->schreiben(QStringLiteral("plugins/kaputt.so"), "kein ELF");
        // This does not match the pattern and so never appears in the list.
        m_ordner->schreiben(QStringLiteral("plugins/liesmich.txt"), "keine Bibliothek");
        // A folder with a matching name is listed too, but it cannot be loaded.
        QVERIFY(QDir(m_ordner->ordner()).mkpath(QStringLiteral("plugins/ordner.so")));
        m_pfad = m_ordner->ordner();
    }

    void liste_zeigt_jeden_eintrag_und_meldet_ladefehler()
    {
        testumgebung::SkriptDialoge dialoge;
        auto f = fenster();
        QStringList liste;
        // The shown texts are gathered in list order, so both the order and the exact spelling are
        // compared.
        for (int i = 0; i < f->lstPlugins->count(); ++i)
            liste << f->lstPlugins->item(i)->text();
        // Sorted ignoring case; hidden entries and folders count, other patterns do not.
        QCOMPARE(liste, QStringList({".versteckt.so", "a&b.so", "ab.so", "absturz_lauf.so", "absturz_name.so",
                                     "art7.so", "beendet.so", "gross.so", "haengt.so", "Html.so", "kaputt.so",
                                     "mit blank.so", "nurlauf.so", "ohnelauf.so", "ordner.so", "zeilenenden.so"}));
        // absturz_name.so, kaputt.so and ordner.so fail to load; each is reported once.
        QCOMPARE(dialoge.texte(), QStringList({kLadeFehler, kLadeFehler, kLadeFehler}));
    }

    void liste_ohne_pluginordner_bleibt_leer()
    {
        {
            testumgebung::Programmordner leer(false);
            // With the plugins subfolder gone, building the window must neither list anything nor
            // show a message.
            QVERIFY(QDir(leer.pfad(QStringLiteral("plugins"))).removeRecursively());
            testumgebung::SkriptDialoge dialoge;
            auto f = fenster();
            QCOMPARE(f->lstPlugins->count(), 0);
            QVERIFY(dialoge.meldungen().isEmpty());
        }
        // The program is pointed back at the shared folder, so the following cases find their
        // copies again.
        programmordner::setzen(m_pfad);
    }

    void information_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rueckgabewert");
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<int>("art");
        QTest::newRow("alle-exporte") << "gross.so" << "Großbuchstaben" << "1 - Text zum/vom Plugin"
                                      << "Wandelt den markierten Text in Großbuchstaben um." << 1;
        // Without pluginname and plugindescription both labels stay empty, and without
        // pluginbackvalue the kind counts as 0.
        QTest::newRow("nur-pluginrun-zeigt-leer") << "nurlauf.so" << "" << "0 - keine Werterückgabe" << "" << 0;
        // Kind 7 has no text of its own, so only "7 - " is shown.
        QTest::newRow("art-ohne-text") << "art7.so" << "Sieben" << "7 - " << "" << 7;
        QTest::newRow("art-2") << "ohnelauf.so" << "Ohne Lauf" << "2 - Dateiname von Plugin"
                               << "Liefert nur Informationen." << 2;
        QTest::newRow("blank-im-namen") << "mit blank.so" << "Großbuchstaben" << "1 - Text zum/vom Plugin"
                                        << "Wandelt den markierten Text in Großbuchstaben um." << 1;
        // The file name label keeps the ampersand exactly as it stands in the name.
        QTest::newRow("und-zeichen-im-namen") << "a&b.so" << "Großbuchstaben" << "1 - Text zum/vom Plugin"
                                              << "Wandelt den markierten Text in Großbuchstaben um." << 1;
    }
    void information()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, name);
        QFETCH(QString, rueckgabewert);
        QFETCH(QString, beschreibung);
        QFETCH(int, art);
        testumgebung::SkriptDialoge dialoge;
        auto f = fenster();
        // Messages from building the window are dropped, so only what the click causes is checked.
        dialoge.leeren();
        f->lstPluginsClick(eintrag(*f, plugin));
        QVERIFY(dialoge.meldungen().isEmpty());
        QCOMPARE(f->lblDateiname->text(), plugin);
        QCOMPARE(f->lblPluginname->text(), name);
        QCOMPARE(f->lblBackvalue->text(), rueckgabewert);
        QCOMPARE(f->lblDescription->text(), beschreibung);
        // CurrentBackvalue must carry the same kind as the label shows.
        QCOMPARE(f->CurrentBackvalue, art);
    }

    // Moving through the list with the keys shows each entry's information, once.
    void information_mit_tasten()
    {
        testumgebung::SkriptDialoge dialoge;
        auto f = fenster();
        // The window must be shown and active, or the key clicks below would not reach the list.
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        f->lstPlugins->setFocus();
        // From ab.so, one Down reaches absturz_lauf.so, whose name loads fine because it crashes
        // only in pluginrun.
        f->lstPlugins->setCurrentItem(eintrag(*f, QStringLiteral("ab.so")));
        dialoge.leeren();
        QTest::keyClick(f->lstPlugins, Qt::Key_Down);
        QCOMPARE(f->lblDateiname->text(), QStringLiteral("absturz_lauf.so"));
        // The next entry, absturz_name.so, crashes when asked for its name: one message appears,
        // and the labels keep the previous entry.
        QTest::keyClick(f->lstPlugins, Qt::Key_Down);
        QCOMPARE(dialoge.texte(), QStringList{kInfoFehler});
        QCOMPARE(f->lblDateiname->text(), QStringLiteral("absturz_lauf.so"));
    }

    void fehlgeschlagene_information_laesst_infoleiste_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::newRow("kein-elf") << "kaputt.so";
        QTest::newRow("ordner") << "ordner.so";
        QTest::newRow("absturz-im-namen") << "absturz_name.so";
    }
    void fehlgeschlagene_information_laesst_infoleiste()
    {
        QFETCH(QString, plugin);
        testumgebung::SkriptDialoge dialoge;
        auto f = fenster();
        // A known good entry is shown first, so the check can see that a failed one leaves all
        // labels and the kind untouched.
        f->lstPluginsClick(eintrag(*f, QStringLiteral("art7.so")));
        dialoge.leeren();
        f->lstPluginsClick(eintrag(*f, plugin));
        QCOMPARE(dialoge.texte(), QStringList{kInfoFehler});
        QCOMPARE(f->lblDateiname->text(), QStringLiteral("art7.so"));
        QCOMPARE(f->lblPluginname->text(), QStringLiteral("Sieben"));
        QCOMPARE(f->lblBackvalue->text(), QStringLiteral("7 - "));
        QCOMPARE(f->CurrentBackvalue, 7);
    }

    // pane text, selection (start, end; equal for none) -> pane text afterwards, messages
    void lauf_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<QStringList>("meldungen");
        const QStringList keine;
        QTest::newRow("ersetzt-auswahl") << "gross.so" << "abc def" << 4 << 7 << "abc DEF" << keine;
        QTest::newRow("umlaute-utf8") << "gross.so" << "für Öl" << 0 << 6 << "FÜR ÖL" << keine;
        // With no selection, the answer is inserted at the cursor, here between a and b.
        QTest::newRow("ohne-auswahl-an-der-schreibmarke") << "nurlauf.so" << "ab" << 1 << 1 << "anur laufb" << keine;
        // A null answer removes the selected b and inserts nothing in its place.
        QTest::newRow("null-antwort-loescht-auswahl") << "art7.so" << "abc" << 1 << 2 << "ac" << keine;
        QTest::newRow("null-antwort-ohne-auswahl") << "art7.so" << "abc" << 1 << 1 << "abc" << keine;
        QTest::newRow("blank-im-namen") << "mit blank.so" << "xy" << 0 << 2 << "XY" << keine;
        // The chosen library runs, not the one named without "&".
        QTest::newRow("und-zeichen-genau-diese") << "a&b.so" << "xy" << 0 << 2 << "XY" << keine;
        // This plug-in also prints "ergebnis 5" to standard output, which must not be taken for
        // the helper's answer. Characters 0 to 6 cover "a\r\nb\r\n", so the trailing c stays as it
        // was.
        QTest::newRow("zeilenenden-crlf-und-eigene-ausgabe") << "zeilenenden.so" << "a\r\nb\r\nc" << 0 << 6
                                                            << "a<CR><LF>b<CR><LF>c" << keine;
        // More than a pipe holds, both ways.
        const QString grosser_text = QString(300000, QLatin1Char('x'));
        // The whole text is selected, so 300000 characters go to the plug-in and 300000 come back.
        QTest::newRow("grosser-text") << "gross.so" << grosser_text << 0 << int(grosser_text.size())
                                      << grosser_text.toUpper() << keine;
        QTest::newRow("html") << "Html.so" << "<b>&" << 0 << 4 << "&lt;b&gt;&amp;" << keine;
        // Entries that lack pluginrun or cannot be loaded leave the text alone and show no
        // message.
        QTest::newRow("ohne-pluginrun-still") << "ohnelauf.so" << "abc" << 0 << 3 << "abc" << keine;
        QTest::newRow("nicht-ladbar-still") << "kaputt.so" << "abc" << 0 << 3 << "abc" << keine;
        QTest::newRow("ordner-still") << "ordner.so" << "abc" << 0 << 3 << "abc" << keine;
        // A run that crashes, ends the helper, or dies while naming itself shows the no-plug-in
        // message and leaves the text unchanged.
        QTest::newRow("absturz") << "absturz_lauf.so" << "abc" << 0 << 3 << "abc" << QStringList{kKeinPlugin};
        QTest::newRow("beendet-ohne-antwort") << "beendet.so" << "abc" << 0 << 3 << "abc" << QStringList{kKeinPlugin};
        QTest::newRow("absturz-vor-dem-lauf") << "absturz_name.so" << "abc" << 0 << 3 << "abc"
                                              << QStringList{kKeinPlugin};
    }
    void lauf()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, text);
        QFETCH(int, von);
        QFETCH(int, bis);
        QFETCH(QString, danach);
        QFETCH(QStringList, meldungen);
        testumgebung::SkriptDialoge dialoge;
        auto f = fenster();
        dialoge.leeren();
        // The selection positions in the data count characters; below they become UTF-8 byte
        // offsets. For "für Öl", 0 to 6 becomes 0 to 8, since ü and Ö take two bytes each.
        f->synEdit->setText(text);
        // Scintilla counts bytes.
        f->synEdit->SendScintilla(QsciScintillaBase::SCI_SETSEL, text.left(von).toUtf8().size(),
                                  text.left(bis).toUtf8().size());
        QListWidgetItem *e = eintrag(*f, plugin);
        QVERIFY(e);
        f->lstPlugins->setCurrentItem(e);
        // The run uses whichever list entry is current, which was set just above.
        f->icoRunClick();
        QCOMPARE(f->synEdit->text(), danach);
        QCOMPARE(dialoge.texte(), meldungen);
    }

    // The bytes a plug-in may send, as the pane shows them: a leading byte-order mark is
    // no text, Windows-1252 is read as such, every line end becomes CR LF.
    void antwort_wird_text_data()
    {
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<QString>("danach");
        // Only the leading mark is dropped; the one between a and b stays in the text as U+FEFF.
        QTest::newRow("bom") << "bom" << QStringLiteral("a\uFEFFb");
        // Each byte is read as Windows-1252; 0x81, which that encoding leaves undefined, comes
        // through as U+0081.
        QTest::newRow("windows-1252") << "1252" << QStringLiteral("\u20AC \u00E4\u0081");
        // LF, CR and CR LF each become one CR LF. "\n\ra\rb\nc\r\nd\r" gives six line ends, and
        // "\n\r" counts as two.
        QTest::newRow("zeilenenden") << "zeilen" << QStringLiteral("\r\n\r\na\r\nb\r\nc\r\nd\r\n");
    }
    void antwort_wird_text()
    {
        QFETCH(QString, auswahl);
        QFETCH(QString, danach);
        const auto weg = antworten_bereitstellen();
        testumgebung::SkriptDialoge dialoge;
        auto f = fenster();
        dialoge.leeren();
        f->synEdit->setText(QStringLiteral("<") + auswahl + QStringLiteral(">"));
        // The angle brackets stay outside the selection, so the check also shows that only the
        // selected part is replaced.
        f->synEdit->SendScintilla(QsciScintillaBase::SCI_SETSEL, 1, auswahl.size() + 1);
        // RunPlugin takes the file name directly, so no list entry needs to be current.
        f->RunPlugin(QStringLiteral("antworten.so"));
        QCOMPARE(f->synEdit->text(), QStringLiteral("<") + danach + QStringLiteral(">"));
        QVERIFY(dialoge.meldungen().isEmpty());
    }

    // A large answer on its way to the pane is held once: not again in the channel's
    // buffer, as UTF-16 text, after the line-end conversion or in the editing library's
    // notices of the insert. What the pane keeps of it (the text, its colour bytes and the
    // copy that undo and redo need: three times its size) comes on top. Measured as the
    // process's highest resident size during the run against the answer's size.
    void grosse_antwort_wird_einmal_gehalten()
    {
        const auto weg = antworten_bereitstellen();
        auto speicher = [](const char *zeile) {
            QFile status(QStringLiteral("/proc/self/status"));
            if (!status.open(QIODevice::ReadOnly))
                return qint64(-1);
            for (const QByteArray &z : status.readAll().split('\n'))
                if (z.startsWith(zeile))
                    return z.mid(qstrlen(zeile)).trimmed().split(' ').value(0).toLongLong() * 1024;
            return qint64(-1);
        };
        // The answer is 64 MiB, that is 67108864 bytes.
        const qint64 groesse = qint64(64) << 20;
        testumgebung::SkriptDialoge dialoge;
        auto f = fenster();
        dialoge.leeren();
        // The selected number is read by antworten.so as a byte count, so the answer is 64 MiB of
        // x with an LF after every 63 of them.
        f->synEdit->setText(QString::number(groesse));
        f->synEdit->selectAll();
        // The peak from here on: the highest resident size is set back to the present one.
        QFile zuruecksetzen(QStringLiteral("/proc/self/clear_refs"));
        // Writing "5" to clear_refs resets the highest resident size, so VmHWM measures only this
        // run.
        QVERIFY(zuruecksetzen.open(QIODevice::WriteOnly) && zuruecksetzen.write("5") == 1);
        zuruecksetzen.close();
        const qint64 vorher = speicher("VmRSS:");
        QVERIFY(vorher > 0);
        f->RunPlugin(QStringLiteral("antworten.so"));
        const qint64 spitze = speicher("VmHWM:");
        const qint64 danach = speicher("VmRSS:");
        // Lines of 63 characters and LF, each LF now CR LF.
        QCOMPARE(qint64(f->synEdit->length()), groesse + groesse / 64);
        QVERIFY(dialoge.meldungen().isEmpty());
        // This is how far the peak rose above what stays after the run: the copies held only on
        // the way.
        const double unterwegs = double(spitze - danach) / double(groesse);
        // This is the whole rise over the state before the run, including what the pane keeps.
        const double gesamt = double(spitze - vorher) / double(groesse);
        const QString zahlen = QStringLiteral("peak %1 times the answer, %2 of it beyond what the pane keeps")
                                   .arg(gesamt, 0, 'f', 2)
                                   .arg(unterwegs, 0, 'f', 2);
        qInfo("%s", qPrintable(zahlen));
#ifdef KORVANE_SANITIZER_BAU
        // The numbers are printed first, so they stay visible even when the checks are skipped.
        QSKIP("the sanitizers' allocator keeps freed blocks and pads every block: no peak to judge");
#endif
        QVERIFY2(unterwegs <= 1.5, qPrintable(zahlen));
        // This allows the three copies the pane keeps, plus the one held on the way, plus some
        // room.
        QVERIFY2(gesamt <= 4.5, qPrintable(zahlen));
    }

    void lauf_ist_ein_rueckgaengig_schritt()
    {
        testumgebung::SkriptDialoge dialoge;
        auto f = fenster();
        f->synEdit->setText(QStringLiteral("abc"));
        f->synEdit->setSelection(0, 1, 0, 2);
        // A null answer from art7.so removes the selected b.
        f->RunPlugin(QStringLiteral("art7.so"));
        QCOMPARE(f->synEdit->text(), QStringLiteral("ac"));
        // One undo restores "abc", so the whole replacement is a single undo step.
        f->icoUndoClick();
        QCOMPARE(f->synEdit->text(), QStringLiteral("abc"));
        f->synEdit->selectAll();
        f->RunPlugin(QStringLiteral("gross.so"));
        QCOMPARE(f->synEdit->text(), QStringLiteral("ABC"));
        f->icoUndoClick();
        QCOMPARE(f->synEdit->text(), QStringLiteral("abc"));
        f->icoRedoClick();
        QCOMPARE(f->synEdit->text(), QStringLiteral("ABC"));
    }

    void lauf_ohne_gewaehlten_eintrag()
    {
        testumgebung::SkriptDialoge dialoge;
        auto f = fenster();
        dialoge.leeren();
        f->synEdit->setText(QStringLiteral("abc"));
        f->icoRunClick();
        QCOMPARE(dialoge.texte(), QStringList{kKeinPlugin});
        // The message must carry the critical symbol, not just the right text.
        QCOMPARE(dialoge.meldungen().constFirst().symbol, dialoge::Symbol::Kritisch);
        QCOMPARE(f->synEdit->text(), QStringLiteral("abc"));
    }

    void haengendes_plugin_wird_nach_der_zeitgrenze_beendet()
    {
        // The default limit is ten seconds.
        QCOMPARE(pluginwirt::zeitgrenze_ms(), 10000);
        // A shorter limit, so that the case does not wait the real ten seconds.
        pluginwirt::setze_zeitgrenze_ms(1000);
        struct Zurueck {
            // The destructor restores the limit even when a check below fails and leaves the
            // function early.
            ~Zurueck() { pluginwirt::setze_zeitgrenze_ms(0); }
        } zurueck;
        testumgebung::SkriptDialoge dialoge;
        auto f = fenster();
        dialoge.leeren();
        f->synEdit->setText(QStringLiteral("bleibt"));
        f->synEdit->selectAll();
        QElapsedTimer uhr;
        uhr.start();
        f->RunPlugin(QStringLiteral("haengt.so"));
        // The lower bound leaves 50 ms of timer slack; the upper bound shows that the one-second
        // limit took effect rather than the default.
        QVERIFY(uhr.elapsed() >= 950);
        QVERIFY(uhr.elapsed() < 9000);
        QCOMPARE(dialoge.texte(), QStringList{kKeinPlugin});
        QCOMPARE(f->synEdit->text(), QStringLiteral("bleibt"));
        // The toolbox goes on working after it.
        f->RunPlugin(QStringLiteral("gross.so"));
        QCOMPARE(f->synEdit->text(), QStringLiteral("BLEIBT"));
    }

    void fehlender_helfer_meldet_statt_abzustuerzen()
    {
        testumgebung::SkriptDialoge dialoge;
        auto f = fenster();
        dialoge.leeren();
        // The path points to nothing, so the helper cannot start at all.
        pluginwirt::setze_helfer(m_ordner->pfad(QStringLiteral("gibt-es-nicht")));
        f->synEdit->setText(QStringLiteral("abc"));
        f->RunPlugin(QStringLiteral("gross.so"));
        // The real helper is set back before the checks, so a failing check does not leave later
        // cases with the missing one.
        pluginwirt::setze_helfer(QStringLiteral(WIRT));
        QCOMPARE(dialoge.texte(), QStringList{kKeinPlugin});
        QCOMPARE(f->synEdit->text(), QStringLiteral("abc"));
    }
};

KORVANE_TEST_MAIN(TstPluginlauf)
#include "tst_pluginlauf.moc"
