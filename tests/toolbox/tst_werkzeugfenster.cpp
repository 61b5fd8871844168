// The toolbox window apart from plug-in runs: command line, highlighter choice,
// clipboard, save dialog.
#include "testumgebung.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>
#include <memory>

#include "kontextmenue.h"
#include "toolbox/befehlszeile.h"
#include "toolbox/frmloader.h"
#include "toolbox/pluginwirt.h"

namespace {

// Keeps what the save dialog was asked, and answers from the script.
class Speicherdialoge : public testumgebung::SkriptDialoge {
public:
    // Records the request, then answers as the scripted base does, with the path given through
    // datei_antwort.
    QString datei_speichern(const dialoge::Dateiwahl &wahl) override
    {
        letzte = wahl;
        return SkriptDialoge::datei_speichern(wahl);
    }
    // Default-constructed until the window opens its first save dialog.
    dialoge::Dateiwahl letzte;
};

}  // namespace

// Each test builds its own window through fenster. The window stays hidden unless the test shows
// it. All tests share the one program folder in m_ordner.
class TstWerkzeugfenster : public QObject {
    Q_OBJECT

    std::unique_ptr<testumgebung::Programmordner> m_ordner;

    // Runs FormCreate as the program does at start, so the plug-in list is already loaded and the
    // command line already acted on when the test looks.
    std::unique_ptr<FrmLoader> fenster(const QStringList &argumente = {})
    {
        auto f = std::make_unique<FrmLoader>();
        f->FormCreate(argumente);
        return f;
    }

private slots:
    void initTestCase()
    {
        pluginwirt::setze_helfer(QStringLiteral(WIRT));
        m_ordner = std::make_unique<testumgebung::Programmordner>(false);
        // Exactly one plug-in, which is why the list counts 1 in the tests below.
        QVERIFY(QFile::copy(QStringLiteral(MITGELIEFERTE_PLUGINS "/grossbuchstaben.so"),
                            m_ordner->pfad(QStringLiteral("plugins/grossbuchstaben.so"))));
    }

    void fenster_und_code_bereich()
    {
        auto f = fenster();
        QCOMPARE(f->windowTitle(), QStringLiteral("Korvane Plugin-Toolbox"));
        // These values come from code_bereich_einrichten: the HTML lexer, tabs of 2 and CR LF line
        // ends.
        QCOMPARE(f->cboHighlighter->currentText(), QStringLiteral("HTML"));
        QCOMPARE(QString::fromLatin1(f->synEdit->lexer()->language()), QStringLiteral("HTML"));
        QCOMPARE(f->synEdit->tabWidth(), 2);
        QCOMPARE(f->synEdit->eolMode(), QsciScintilla::EolWindows);
        QCOMPARE(f->icoRun->toolTip(), QStringLiteral("Plugin ausführen"));
        QCOMPARE(f->lstPlugins->count(), 1);
        // Every return kind is readable whole in its value label, left of the highlighter box.
        for (int art = 0; art <= 3; ++art) {
            const QString text = QString::number(art) + QStringLiteral(" - ") + pluginwirt::art_text(art);
            // The same four kinds that infoleiste_bauen measures when it widens this label.
            QVERIFY2(f->lblBackvalue->fontMetrics().horizontalAdvance(text) <= f->lblBackvalue->contentsRect().width(),
                     qPrintable(text));
        }
        QVERIFY(f->lblBackvalue->geometry().right() < f->cboHighlighter->geometry().left());
        // 216 is where the "Pluginname:" caption begins, so the file name value must end before
        // it.
        QVERIFY(f->lblDateiname->geometry().right() < 216);
    }

    // A right click in the code opens the programs' German text menu, not the control's own.
    void rechtsklick_menue()
    {
        auto f = fenster();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QStringList namen;
        // Right-clicks inside the editor and collects the entry names while the menu is open.
        QVERIFY(kontextmenue::rechtsklick(f->synEdit, QPoint(100, 10),
                                          [&namen](QMenu *menu) { namen = kontextmenue::namen(menu); }));
        QCOMPARE(namen, (QStringList{"&Rückgängig", "Wieder&herstellen", "--", "&Ausschneiden", "&Kopieren",
                                      "Einf&ügen", "Löschen", "--", "Alles auswählen"}));
    }

    void ganzzahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<int>("wert");
        QTest::newRow("zwei") << "2" << true << 2;
        QTest::newRow("negativ") << "-1" << true << -1;
        QTest::newRow("plus") << "+3" << true << 3;
        QTest::newRow("fuehrende-blanks") << "  1" << true << 1;
        // "$1F" takes base 16 after the dollar sign and parses "1F" as 31.
        QTest::newRow("hex-dollar") << "$1F" << true << 31;
        QTest::newRow("hex-0x") << "0x10" << true << 16;
        QTest::newRow("wort") << "abc" << false << 0;
        // A trailing blank is no digit, so the whole text is refused.
        QTest::newRow("folgende-blanks") << "1 " << false << 0;
        QTest::newRow("nur-vorzeichen") << "-" << false << 0;
        QTest::newRow("komma") << "1,5" << false << 0;
        // Fits a qlonglong but exceeds INT32_MAX, so the range check refuses it.
        QTest::newRow("zu-gross") << "2147483648" << false << 0;
        // 2147483648 is parsed and then negated, which lands exactly on INT32_MIN.
        QTest::newRow("kleinstes") << "-2147483648" << true << INT_MIN;
    }
    void ganzzahl()
    {
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        QFETCH(int, wert);
        const std::optional<int> z = befehlszeile::ganzzahl(text);
        QCOMPARE(z.has_value(), gueltig);
        if (gueltig)
            QCOMPARE(*z, wert);
    }

    void befehlszeile_meldungen_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<int>("commandvalue");
        const QString aufruf = QStringLiteral(
            "Aufruf: Laufwerk/Pfad/skarbel Wert\r\r1: ruft diese Hilfe auf\r"
            "2: fügt Text aus der Zwischenablage in den Code-Bereich ein\rBeispiel: C:/velmorin/skarbel 2\r\r"
            "Enthalten Pfad und/oder Datenamen Leerzeichen, dann sollten diese in Anführungszeichen "
            "eingeschlossen werden.");
        QTest::newRow("ohne") << QStringList() << QStringList() << 0;
        // An empty first argument counts as no argument: value 0, no message.
        QTest::newRow("leer") << QStringList{""} << QStringList() << 0;
        QTest::newRow("1-aufruf") << QStringList{"1"} << QStringList{aufruf} << 1;
        QTest::newRow("3-psalm") << QStringList{"3"} << QStringList{"Psalm 83:18"} << 3;
        QTest::newRow("0") << QStringList{"0"} << QStringList() << 0;
        // Valid numbers with no action of their own are stored, and no box opens.
        QTest::newRow("4") << QStringList{"4"} << QStringList() << 4;
        QTest::newRow("-1") << QStringList{"-1"} << QStringList() << -1;
        // Only the first argument is read.
        QTest::newRow("nur-das-erste-zaehlt") << QStringList{"3", "1"} << QStringList{"Psalm 83:18"} << 3;
        // FormCreate returns before the switch, so CommandValue keeps the 0 it was set to.
        QTest::newRow("keine-zahl") << QStringList{"abc"} << QStringList{"'abc' is not a valid integer value"} << 0;
        QTest::newRow("keine-zahl-mit-blank") << QStringList{"a b"} << QStringList{"'a b' is not a valid integer value"}
                                              << 0;
    }
    void befehlszeile_meldungen()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QStringList, meldungen);
        QFETCH(int, commandvalue);
        // Collects the texts of the boxes opened while it lives, for the texte() compare below.
        testumgebung::SkriptDialoge dialoge;
        auto f = fenster(argumente);
        QCOMPARE(dialoge.texte(), meldungen);
        QCOMPARE(f->CommandValue, commandvalue);
        // The list is read before the command line, whatever it holds.
        QCOMPARE(f->lstPlugins->count(), 1);
        // FormCreate never shows the window.
        QVERIFY(!f->isVisible());
    }

    void hervorheber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("scintilla");
        QTest::newRow("XML") << "XML" << "XML" << "xml";
        QTest::newRow("CPP") << "CPP" << "C++" << "cpp";
        QTest::newRow("Tcl/Tk") << "Tcl/Tk" << "TCL" << "tcl";
        QTest::newRow("PHP-ohne-tags") << "PHP" << "PHP" << "phpscript";
        QTest::newRow("VBS-adapter") << "VBS" << "VBScript" << "vbscript";
        // A lower-case name gives no lexer, and cboHighlighterChange then keeps the current one.
        QTest::newRow("klein-geschrieben-bleibt") << "xml" << "HTML" << "hypertext";
        QTest::newRow("teilname-bleibt") << "Jav" << "HTML" << "hypertext";
    }
    void hervorheber()
    {
        QFETCH(QString, text);
        QFETCH(QString, sprache);
        QFETCH(QString, scintilla);
        auto f = fenster();
        f->cboHighlighter->setEditText(text);
        QsciLexer *l = f->synEdit->lexer();
        QVERIFY(l);
        QCOMPARE(QString::fromLatin1(l->language()), sprache);
        QCOMPARE(QString::fromLatin1(l->lexer()), scintilla);
        // The pane keeps its paper under every lexer.
        QCOMPARE(l->paper(0), f->palette().color(QPalette::Button));
    }

    // Typed as a user types, key by key: only the exact name switches; lower-case typing
    // neither completes to a name nor chooses one on Return.
    void hervorheber_getippt_data()
    {
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sprache");
        QTest::newRow("CPP-return") << "CPP\n" << "CPP" << "C++";
        QTest::newRow("cpp-return-bleibt") << "cpp\n" << "cpp" << "HTML";
        QTest::newRow("j-ergaenzt-nicht") << "j" << "j" << "HTML";
        QTest::newRow("java-return-bleibt") << "java\n" << "java" << "HTML";
        QTest::newRow("xml-bleibt") << "xml" << "xml" << "HTML";
    }
    void hervorheber_getippt()
    {
        QFETCH(QString, tasten);
        QFETCH(QString, text);
        QFETCH(QString, sprache);
        auto f = fenster();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QLineEdit *zeile = f->cboHighlighter->lineEdit();
        zeile->setFocus();
        zeile->selectAll();
        // The box is emptied first, so only the typed keys make up its text.
        QTest::keyClick(zeile, Qt::Key_Delete);
        // A '\n' in the row's keys stands for the Return key.
        for (const QChar c : tasten) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(zeile, Qt::Key_Return);
            else
                QTest::keyClicks(zeile, QString(c));
        }
        QCOMPARE(f->cboHighlighter->currentText(), text);
        QCOMPARE(QString::fromLatin1(f->synEdit->lexer()->language()), sprache);
    }

    void hervorheber_aus_der_liste()
    {
        auto f = fenster();
        // The entries come from hervorheber::namen().
        QCOMPARE(f->cboHighlighter->count(), 13);
        f->cboHighlighter->setCurrentIndex(f->cboHighlighter->findText(QStringLiteral("Python")));
        QCOMPARE(QString::fromLatin1(f->synEdit->lexer()->language()), QStringLiteral("Python"));
    }

    void kopieren_nimmt_den_ganzen_bereich()
    {
        auto f = fenster();
        QGuiApplication::clipboard()->setText(QStringLiteral("alt"));
        f->synEdit->setText(QStringLiteral("eins\r\nzwei"));
        // Only part of the first line is selected, yet the copy takes the whole text and leaves it
        // all selected.
        f->synEdit->setSelection(0, 1, 0, 3);
        f->icoCopyClick();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("eins\r\nzwei"));
        QCOMPARE(f->synEdit->selectedText(), QStringLiteral("eins\r\nzwei"));

        // An empty pane copies nothing.
        auto leer = fenster();
        // With no text, icoCopyClick returns before copying, so the clipboard keeps the earlier
        // text.
        leer->icoCopyClick();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("eins\r\nzwei"));
    }

    void einfuegen_ersetzt_auswahl_in_einem_schritt()
    {
        auto f = fenster();
        f->synEdit->setText(QStringLiteral("a-b"));
        // Selects the "-" between "a" and "b".
        f->synEdit->setSelection(0, 1, 0, 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("x\ny"));
        f->icoPasteClick();
        // Pasted lines take the pane's line ends.
        QCOMPARE(f->synEdit->text(), QStringLiteral("ax\r\nyb"));
        // One undo restores the text before the paste, so the replacement was a single undo step.
        f->icoUndoClick();
        QCOMPARE(f->synEdit->text(), QStringLiteral("a-b"));
    }

    void einfuegen_und_alles_markieren_data()
    {
        QTest::addColumn<bool>("mit_text");
        QTest::newRow("text") << true;
        QTest::newRow("kein-text") << false;
    }
    void einfuegen_und_alles_markieren()
    {
        QFETCH(bool, mit_text);
        if (mit_text) {
            QGuiApplication::clipboard()->setText(QStringLiteral("hallo\nwelt"));
        } else {
            // A clipboard with only a format that is not text. The clipboard takes ownership of
            // the QMimeData.
            auto *bild = new QMimeData;
            bild->setData(QStringLiteral("application/x-korvane-test"), "1");
            QGuiApplication::clipboard()->setMimeData(bild);
        }
        testumgebung::SkriptDialoge dialoge;
        auto f = fenster({QStringLiteral("2")});
        QVERIFY(dialoge.meldungen().isEmpty());
        QCOMPARE(f->synEdit->text(), mit_text ? QStringLiteral("hallo\r\nwelt") : QString());
        // With no text, both sides are empty and the selection check still holds.
        QCOMPARE(f->synEdit->selectedText(), f->synEdit->text());
    }

    void speichern_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ohne-zeilenende-am-schluss") << "a\r\nb" << QByteArray("a\r\nb");
        // A lone LF or CR becomes CR LF, and an existing CR LF stays as it is.
        QTest::newRow("zeilenenden-werden-crlf") << "a\nb\rc\r\n" << QByteArray("a\r\nb\r\nc\r\n");
        QTest::newRow("utf8") << "Größe" << QByteArray("Gr\xc3\xb6\xc3\x9f""e");
        QTest::newRow("leer") << "" << QByteArray();
    }
    void speichern()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        Speicherdialoge dialoge;
        const QString ziel = m_ordner->pfad(QStringLiteral("pluginausgabe/x.plg"));
        // Removed so that the compare reads only what this run wrote.
        QFile::remove(ziel);
        dialoge.datei_antwort(ziel);
        auto f = fenster();
        f->synEdit->setText(text);
        f->icoSaveAsClick();
        QCOMPARE(m_ordner->lesen(QStringLiteral("pluginausgabe/x.plg")), bytes);
        QVERIFY(QFile::exists(ziel));
        QCOMPARE(dialoge.letzte.ordner, m_ordner->pfad(QStringLiteral("pluginausgabe")));
        QCOMPARE(dialoge.letzte.filter,
                 QStringLiteral("Alle (*.*)|*.*|Plugin-Dateien (*.plg)|*.plg|HTML-Dateien (*.htm, *.html)|*.html|"
                                "PHP-Dateien (*.php)|*.php|CSS-Dateien (*.css)|*.css|JavaScript-Dateien (*.js)|*.js|"
                                "XML-Dateien (*.xml)|*.xml"));
        QCOMPARE(dialoge.letzte.filter_index, 1);
        QCOMPARE(dialoge.letzte.standardendung, QStringLiteral("plg"));
        QVERIFY(dialoge.letzte.ueberschreiben_fragen);
    }

    // The real save dialog: opens in "pluginausgabe" with the plug-in filter and adds
    // ".plg" to a name typed without extension.
    void speicherdialog_haengt_plg_an()
    {
        // The other test hands the program its message file through this variable. It must be
        // unset here.
        QVERIFY(qEnvironmentVariableIsEmpty("DRELKAM_MELDUNGEN"));
        const QString ziel = m_ordner->pfad(QStringLiteral("pluginausgabe/ergebnis.plg"));
        QFile::remove(ziel);
        auto f = fenster();
        f->synEdit->setText(QStringLiteral("x"));
        QString filter;
        QString ordner;
        QTimer bediener;
        QElapsedTimer uhr;
        uhr.start();
        // Fires from the save dialog's own event loop while icoSaveAsClick blocks. The first time
        // it finds the file dialog, it reads the filter and folder and types a name. The empty
        // filter keeps it from typing twice. After 10000 ms any modal widget is closed instead. A
        // failed QVERIFY here only leaves the lambda.
        connect(&bediener, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (uhr.elapsed() > 10000 && QApplication::activeModalWidget()) {
                QApplication::activeModalWidget()->close();  // never block the run
            } else if (dialog && filter.isEmpty()) {
                filter = dialog->selectedNameFilter();
                ordner = dialog->directory().absolutePath();
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                QTest::keyClicks(name, QStringLiteral("ergebnis"));
                QTest::keyClick(name, Qt::Key_Return);
            }
        });
        bediener.start(50);
        f->icoSaveAsClick();
        bediener.stop();
        QVERIFY2(filter.startsWith(QStringLiteral("Plugin-Dateien (*.plg)")), qPrintable(filter));
        QCOMPARE(ordner, QDir(m_ordner->pfad(QStringLiteral("pluginausgabe"))).absolutePath());
        // "ergebnis" was typed without an extension; the dialog added ".plg".
        QCOMPARE(m_ordner->lesen(QStringLiteral("pluginausgabe/ergebnis.plg")), QByteArray("x"));
    }

    void speichern_abgebrochen_schreibt_nichts()
    {
        Speicherdialoge dialoge;
        auto f = fenster();
        f->synEdit->setText(QStringLiteral("abc"));
        // No answer is scripted, so the dialog returns an empty path and icoSaveAsClick writes
        // nothing.
        const QStringList vorher = QDir(m_ordner->pfad(QStringLiteral("pluginausgabe"))).entryList(QDir::Files);
        f->icoSaveAsClick();
        QCOMPARE(QDir(m_ordner->pfad(QStringLiteral("pluginausgabe"))).entryList(QDir::Files), vorher);
        QCOMPARE(dialoge.meldungen().size(), 1);  // the dialog, no message
    }

    // The answer saved into a missing folder, or onto what is no regular file (a FIFO, a
    // socket, a folder, a link to a FIFO as to a device): the message, the pane keeps its
    // text, and what was there stays as it was.
    void speichern_fehlgeschlagen_wird_gemeldet_data()
    {
        QTest::addColumn<QString>("art");  // a kind of testumgebung::Sonderdatei, or "fehlt"
        QTest::newRow("a missing folder") << "fehlt";
        // The kinds of special entry that Sonderdatei builds at the target path.
        for (const char *art : {"fifo", "socket", "ordner", "link-fifo"})
            QTest::newRow(art) << QString::fromLatin1(art);
    }
    void speichern_fehlgeschlagen_wird_gemeldet()
    {
        QFETCH(QString, art);
        // The folder is shared by every test: a name of the row's own.
        const QString ziel = m_ordner->pfad(art == QLatin1String("fehlt") ? QStringLiteral("gibt/es/nicht/x.plg")
                                                                          : QStringLiteral("pluginausgabe/%1.plg").arg(art));
        std::unique_ptr<testumgebung::Sonderdatei> sonder;
        if (art != QLatin1String("fehlt")) {
            // The special entry needs its folder to exist.
            QDir().mkpath(m_ordner->pfad(QStringLiteral("pluginausgabe")));
            sonder = std::make_unique<testumgebung::Sonderdatei>(ziel, art);
            QVERIFY(sonder->bereit());
        }
        Speicherdialoge dialoge;
        dialoge.datei_antwort(ziel);
        auto f = fenster();
        f->synEdit->setText(QStringLiteral("abc"));
        f->icoSaveAsClick();
        // Two entries: first the save dialog, then the error box.
        QCOMPARE(dialoge.meldungen().size(), 2);
        QVERIFY(dialoge.meldungen().at(1).text.startsWith(QStringLiteral("Datei konnte nicht gespeichert werden !")));
        // The box comes from fehlermeldung, which opens it with the critical symbol.
        QCOMPARE(dialoge.meldungen().at(1).symbol, dialoge::Symbol::Kritisch);
        QCOMPARE(f->synEdit->text(), QStringLiteral("abc"));
        if (!sonder) {
            // A failed save into a missing folder creates no file.
            QVERIFY(!QFile::exists(ziel));
            return;
        }
        QVERIFY(sonder->unversehrt());
        sonder.reset();
        // The "ordner" row leaves a directory, which QFile::remove refuses, so rmdir takes it.
        QVERIFY(QFile::remove(ziel) || QDir().rmdir(ziel));
        // Also removes an entry of that name if one is left.
        QFile::remove(ziel + QStringLiteral(".rohr"));
    }
};

KORVANE_TEST_MAIN(TstWerkzeugfenster)
#include "tst_werkzeugfenster.moc"
