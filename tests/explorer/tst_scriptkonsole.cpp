/*
 * Drives the script console form on its own. konsole() starts the environment and shows the form,
 * and menus and toolbar are compared as text lists. Editor scripts run against a document opened
 * in an editor window. General scripts take their procedure name and up to three parameters from
 * the form's boxes, and their errors are read back from the output pane, not from dialogs. Further
 * tests move the parameter panel, drag the splitter bar through its gedrueckt, bewegt and
 * losgelassen signals, resize the window, and open and save files through answers queued on the
 * environment's dialog recorder before the action that asks. The global script_geaendert flag
 * follows unsaved edits through these steps.
 */
#include "testumgebung.h"
#include "hauptformen.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolBar>
#include <QTranslator>
#include <Qsci/qsciscintilla.h>

#include "explorer/frmscriptkonsole.h"
#include "kontextmenue.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/masse.h"
#include "platform/ziehleiste.h"
#include "shell/register.h"
#include "totmann.h"

namespace {

// The same fixed start as the run messages; here the tests mostly read it from the output pane.
const QString kFehler = QStringLiteral("Script konnte nicht ausgeführt werden: \r\nBeschreibung: ");
// Stands between two reports in the output pane, and between a script's own output and the report
// of its failure.
const QString kTrenner = QStringLiteral("\r\n--------------------\r\n");

}  // namespace

// The script console: its menus and toolbar, the template, runs of editor and general
// scripts with their errors in the output pane, files, and the splitter.
class TstScriptkonsole : public QObject {
    Q_OBJECT

    std::unique_ptr<testumgebung::Formtest> m_t;
    // Holds documents and script files outside the environment's folders. It lives for the whole
    // test object, so later tests write files of the same name again.
    QTemporaryDir m_ablage;

    // Starts the environment on the drelkam ini, fetches the console form and shows it. Tests that
    // need real geometry wait for exposure themselves.
    FrmScriptkonsole *konsole()
    {
        m_t->starten(testumgebung::drelkam_ini());
        FrmScriptkonsole *k = frmScriptkonsole();
        k->show();
        return k;
    }
    // The file is created and opened, and its range is set when a window came back; for "abc",
    // 0..1 selects "a".
    FrmHaupt *dokument(const QByteArray &text, int von, int bis)
    {
        FrmHaupt *f = datei_oeffnen(testumgebung::datei_anlegen(m_ablage.filePath(QStringLiteral("seite.htm")), text));
        if (f)
            f->txtEdit->SetSelectionRange({0, von, 0, bis});
        return f;
    }
    // Runs a general script: the code, the procedure box and the three parameter boxes.
    static void allgemein(FrmScriptkonsole *k, const QString &code, const QString &prozedur, const QStringList &p)
    {
        k->ScriptEdit->SetText(code);
        k->txtProzedur->setText(prozedur);
        // QList::value gives an empty string past the end, so a shorter list leaves the remaining
        // boxes empty.
        k->txtParameter1->setText(p.value(0));
        k->txtParameter2->setText(p.value(1));
        k->txtParameter3->setText(p.value(2));
        k->mnuRunAllgemein->trigger();
    }
    // A path that cannot be written: its folder does not exist.
    QString unschreibbar() const { return m_ablage.filePath(QStringLiteral("fehlt/script.js")); }

private slots:
    void init() { m_t = std::make_unique<testumgebung::Formtest>(); }
    void cleanup() { m_t.reset(); }

    // Checks the state right after loading. The title is plain and the file is "unbenannt". The
    // output pane, its bar and the parameter panel are hidden, and the not-on-top entry is
    // checked. Highlighting is JavaScript, and the procedure box holds the hint text.
    void laden()
    {
        FrmScriptkonsole *k = konsole();
        QCOMPARE(k->windowTitle(), QStringLiteral("Scriptkonsole"));
        QCOMPARE(k->lblDatei->text(), QStringLiteral("unbenannt"));
        QVERIFY(k->ScriptDebug->isHidden());
        QVERIFY(k->picSplitterDebug->isHidden());
        QVERIFY(k->picParameter->isHidden());
        QVERIFY(k->mnuFensterVordergrundNein->isChecked());
        QVERIFY(!k->mnuFensterVordergrund->isChecked());
        QVERIFY(!k->mnuFensterDebugClear->isChecked());
        QCOMPARE(k->ScriptEdit->GetColorAt(0), 0xE1FFFEu);
        QCOMPARE(k->ScriptEdit->GetColorAt(26), 0xE1FFFEu);
        QCOMPARE(k->ScriptEdit->GetColorAt(27), 0xFF8080u);
        QCOMPARE(k->ScriptEdit->SyntaxLanguage(), QStringLiteral("JavaScript"));
        QCOMPARE(k->txtProzedur->text(), QStringLiteral("Prozedurname für allgemeines Script eingeben"));
        // Pale yellow behind blue text.
        QCOMPARE(k->ScriptDebug->GetColorAt(0), 0xE1FFFEu);
        QCOMPARE(k->ScriptDebug->GetColorAt(4), 0xFF0000u);

        // Each top-level menu's text, followed by its entries indented by two spaces.
        QStringList menues;
        for (QAction *m : k->menuBar()->actions()) {
            menues << m->text();
            for (QAction *a : m->menu()->actions())
                menues << QStringLiteral("  ") + a->text();
        }
        QCOMPARE(menues, (QStringList{"&Datei", "  &Neu", "  Neues &Editorscript", "  Ö&ffnen ...", "  &Speichern",
                                      "  Speichern als ...", "  &Ende", "&Bearbeiten", "  &Rückgängig",
                                      "  &Wiederherstellen", "  &Ausschneiden", "  &Kopieren", "  &Einfügen",
                                      "&Ausführen", "  R&un Editor-Script - Rückgabe in Code-Editor",
                                      "  Ru&n Editor-Script - Rückgabe in Script-Konsole", "  &Run Script allgemein",
                                      "&Fenster", "  im Vordergrund halten", "  nicht im Vordergrund halten",
                                      "  Ausgabe ein/aus", "  Ausgabe löschen nach Run ohne Fehler",
                                      "  Parameter ..."}));
        // Each action as objectName=tooltip, with "|" for separators.
        QStringList leiste;
        for (QAction *a : k->ToolbarScriptkonsole->actions())
            leiste << (a->isSeparator() ? QStringLiteral("|") : a->objectName() + QLatin1Char('=') + a->toolTip());
        QCOMPARE(leiste, (QStringList{"ende=Scriptkonsole beenden", "new=neues Script", "open=Script öffnen",
                                      "save=Script speichern", "saveas=Script speichern als", "|",
                                      "cut=markierten Text ausschneiden", "copy=markierten Text kopieren",
                                      "paste=Text einfügen", "|", "undo=Rückgängig", "redo=Wiederherstellen", "|",
                                      "run_scriptkonsole=Editor-Script - Rückgabe in die Script-Konsole",
                                      "run_editor=Editor-Script - Rückgabe in den Code-Editor", "|",
                                      "run_allgemein=allgemeines Script ausführen"}));
    }

    void vorlage_genau()
    {
        FrmScriptkonsole *k = konsole();
        k->ScriptEdit->SetText(QStringLiteral("alt"));
        // Cleared so that replacing "alt" with the template asks no save question; afterwards the
        // flag must still be clear.
        script_geaendert = false;
        k->mnuDateiNewEditor->trigger();
        // The template has CR LF line ends and none after the last brace. \xc3\x9c is the UTF-8
        // for Ü; the literal is split after it because a following "C" would otherwise be read as
        // another hex digit of the escape.
        const QByteArray erwartet =
            "function Main(wert, mode) {\r\n"
            "\r\n"
            "  switch (mode) {\r\n"
            "    case 0:    // TEXTR\xc3\x9c" "CKGABE IN DEN CODE-EDITOR\r\n"
            "      Codeeditor.Show();\r\n"
            "      Codeeditor.txtEdit.SelText = \"<code>\" + wert + \"<code>\"; break;\r\n"
            "    case 1:    // TEXTR\xc3\x9c" "CKGABE IN DIE SCRIPTKONSOLE\r\n"
            "      Scriptkonsole.Show();\r\n"
            "      Scriptkonsole.Caption = \"Scriptkonsole\";\r\n"
            "      Scriptkonsole.ScriptDebug.text = \"<code>\" + wert + \"<code>\"; break;\r\n"
            "  }\r\n"
            "\r\n"
            "}";
        QCOMPARE(k->ScriptEdit->Text().toUtf8(), erwartet);
        QCOMPARE(k->windowTitle(), QStringLiteral("Scriptkonsole - unbenannt"));
        QCOMPARE(k->lblDatei->text(), QStringLiteral("unbenannt"));
        QVERIFY(!script_geaendert);
        // "&Neu" and the toolbar's "new" give the empty script.
        k->ToolbarScriptkonsole->findChild<QAction *>(QStringLiteral("new"))->trigger();
        QCOMPARE(k->ScriptEdit->Text(), QString());
    }

    // The template runs as it stands, into the editor and into the console.
    void editorscript_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QString>("titel");
        // Into the editor: "b" becomes "<code>b<code>" between "a" and "c", the output stays empty
        // and the title keeps its file part.
        QTest::newRow("in-den-editor") << "mnuRunEditor" << "a<code>b<code>c" << "" << "Scriptkonsole - unbenannt";
        // Into the console: the document stays, the output holds the wrapped "b", and the
        // template's Caption line sets the plain title.
        QTest::newRow("in-die-konsole") << "mnuRunKonsole" << "abc" << "<code>b<code>" << "Scriptkonsole";
    }
    void editorscript()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, text);
        QFETCH(QString, ausgabe);
        QFETCH(QString, titel);
        FrmScriptkonsole *k = konsole();
        FrmHaupt *f = dokument("abc", 1, 2);
        k->mnuDateiNewEditor->trigger();
        (eintrag == QLatin1String("mnuRunEditor") ? k->mnuRunEditor : k->mnuRunKonsole)->trigger();
        QCOMPARE(f->txtEdit->Text(), text);
        QCOMPARE(k->ausgabe_text(), ausgabe);
        QCOMPARE(k->windowTitle(), titel);
    }

    void editorscript_ohne_editorfenster()
    {
        // Without an editor window the report goes into the output pane, which is shown with its
        // menu entry checked, and no editor window is made.
        FrmScriptkonsole *k = konsole();
        k->mnuDateiNewEditor->trigger();
        k->mnuRunEditor->trigger();
        QCOMPARE(k->ausgabe_text(), kFehler + QStringLiteral("Kein Code-Editor geöffnet\r\nFehler-Nr: 424"));
        QVERIFY(!k->ScriptDebug->isHidden());
        QVERIFY(k->mnuFensterAusgabe->isChecked());
        int fenster = 0;
        for (QWidget *w : QApplication::allWidgets())
            fenster += qobject_cast<FrmHaupt *>(w) ? 1 : 0;
        QCOMPARE(fenster, 0);
    }

    void parameterregeln_data()
    {
        QTest::addColumn<QStringList>("boxen");
        QTest::addColumn<QString>("meldung");
        // A filled box needs every box to its left filled. Each row breaks that rule in another
        // way and gets its own message.
        QTest::newRow("p1-leer-p2-p3") << QStringList{"", "b", "c"}
                                       << "Der Parameter 1 darf nicht leer sein, wenn Parameter 2 und Parameter 3 Inhalte haben!";
        QTest::newRow("p1-p2-leer-p3") << QStringList{"", "", "c"}
                                       << "Der Parameter 1 und Parameter 2 dürfen nicht leer sein, wenn Parameter 3 Inhalt hat!";
        QTest::newRow("p2-leer") << QStringList{"a", "", "c"}
                                 << "Der Parameter 2 darf nicht leer sein, wenn Parameter 1 und Parameter 3 Inhalte haben!";
        QTest::newRow("nur-p2") << QStringList{"", "b", ""}
                                << "Der Parameter 1 darf nicht leer sein, wenn Parameter 2 Inhalt hat!";
    }
    void parameterregeln()
    {
        QFETCH(QStringList, boxen);
        QFETCH(QString, meldung);
        FrmScriptkonsole *k = konsole();
        // The script would throw 99, so an empty, hidden output pane shows it never ran.
        allgemein(k, QStringLiteral("function F() { throw 99; }"), QStringLiteral("F"), boxen);
        QCOMPARE(m_t->dialoge.meldungen().size(), 1);
        QCOMPARE(m_t->dialoge.meldungen().first().text, meldung);
        QCOMPARE(m_t->dialoge.meldungen().first().symbol, dialoge::Symbol::Kritisch);
        // Nothing ran.
        QCOMPARE(k->ausgabe_text(), QString());
        QVERIFY(k->ScriptDebug->isHidden());
    }

    // The filled boxes from the left, each as itself: read untrimmed, the count by the boxes.
    void argumente_data()
    {
        QTest::addColumn<QStringList>("boxen");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("texte");
        QTest::newRow("drei") << QStringList{"a", "b", "c"} << 3 << "a|b|c";
        QTest::newRow("zwei") << QStringList{" a ", "b", ""} << 2 << " a |b";
        QTest::newRow("eins") << QStringList{"x", "", ""} << 1 << "x";
        QTest::newRow("keins") << QStringList{"", "", ""} << 0 << "";
    }
    void argumente()
    {
        QFETCH(QStringList, boxen);
        QFETCH(int, anzahl);
        QFETCH(QString, texte);
        FrmScriptkonsole *k = konsole();
        // The procedure name is trimmed.
        allgemein(k,
                  QStringLiteral("function Zaehle() {\n  throw { number: 100 + arguments.length,"
                                 " description: Array.prototype.join.call(arguments, '|') };\n}"),
                  QStringLiteral("  Zaehle "), boxen);
        QCOMPARE(k->ausgabe_text(), kFehler + texte + QStringLiteral("\r\nFehler-Nr: ") + QString::number(100 + anzahl));
        QCOMPARE(m_t->dialoge.texte(), QStringList());
    }

    void allgemeines_script_aendert_seine_box()
    {
        FrmScriptkonsole *k = konsole();
        // The script assigns p.text, and the box then shows "x!": the parameter writes back to its
        // box, and p + '!' reads the box's text.
        allgemein(k, QStringLiteral("function F(p) { p.text = p + '!'; }"), QStringLiteral("F"), {"x"});
        QCOMPARE(k->txtParameter1->text(), QStringLiteral("x!"));
        QCOMPARE(k->ausgabe_text(), QString());
        QVERIFY(k->ScriptDebug->isHidden());
        // The shipped example builds its element into the first box.
        k->ScriptEdit->LoadFromFile(m_t->ordner.pfad(QStringLiteral("scripts/html_tag.js")));
        k->txtProzedur->setText(QStringLiteral("HtmlTag"));
        k->txtParameter1->setText(QStringLiteral("a"));
        k->txtParameter2->setText(QStringLiteral("Start"));
        k->txtParameter3->setText(QStringLiteral("href=\"index.htm\""));
        k->mnuRunAllgemein->trigger();
        // The shipped example builds the element from the three boxes and leaves it in the first.
        QCOMPARE(k->txtParameter1->text(), QStringLiteral("<a href=\"index.htm\">Start</a>"));
        QCOMPARE(k->ausgabe_text(), QString());
    }

    void hinweistext_als_prozedur_und_zwei_fehler()
    {
        FrmScriptkonsole *k = konsole();
        // The untouched hint text is taken as the procedure name, and error 35 names it.
        allgemein(k, QStringLiteral("function F() {}"), k->txtProzedur->text(), {});
        const QString erster = kFehler
            + QStringLiteral("Prozedur nicht gefunden: Prozedurname für allgemeines Script eingeben\r\nFehler-Nr: 35");
        QCOMPARE(k->ausgabe_text(), erster);
        QVERIFY(!k->ScriptDebug->isHidden());
        // A thrown number gives the generic description and that number; the second report follows
        // the first after the separator.
        allgemein(k, QStringLiteral("function F() { throw 7; }"), QStringLiteral("F"), {});
        QCOMPARE(k->ausgabe_text(),
                 erster + kTrenner + kFehler + QStringLiteral("Vom Script ausgelöster Fehler\r\nFehler-Nr: 7"));
    }

    void hinweistext_weicht_beim_fokus()
    {
        FrmScriptkonsole *k = konsole();
        // The panel is shown first, since a hidden box cannot take focus, and the window must be
        // active for setFocus to land.
        k->mnuFensterParameter->trigger();
        k->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(k));
        // The hint's text colour, compared again once the box has focus.
        const QColor grau = k->txtProzedur->palette().color(QPalette::Text);
        k->txtProzedur->setFocus();
        QTRY_VERIFY(k->txtProzedur->hasFocus());
        QCOMPARE(k->txtProzedur->text(), QString());
        QVERIFY(k->txtProzedur->palette().color(QPalette::Text) != grau);
        // What the user typed stays at the next focus.
        k->txtProzedur->setText(QStringLiteral("Meins"));
        k->txtParameter1->setFocus();
        k->txtProzedur->setFocus();
        QTRY_VERIFY(k->txtProzedur->hasFocus());
        QCOMPARE(k->txtProzedur->text(), QStringLiteral("Meins"));
    }

    void ausgabe_loeschen_nach_lauf_data()
    {
        QTest::addColumn<int>("klicks");
        QTest::addColumn<QString>("ausgabe");
        // Each trigger toggles the checkable entry: 0 clicks off, 1 on, 2 off again.
        QTest::newRow("aus") << 0 << "geschrieben";
        QTest::newRow("an") << 1 << "";
        QTest::newRow("wieder-aus") << 2 << "geschrieben";
    }
    void ausgabe_loeschen_nach_lauf()
    {
        QFETCH(int, klicks);
        QFETCH(QString, ausgabe);
        FrmScriptkonsole *k = konsole();
        FrmHaupt *f = dokument("abc", 0, 1);
        QVERIFY(f);
        for (int i = 0; i < klicks; ++i)
            k->mnuFensterDebugClear->trigger();
        QCOMPARE(k->mnuFensterDebugClear->isChecked(), klicks == 1);
        k->ScriptEdit->SetText(QStringLiteral("function Main(wert, mode) { ScriptDebug.text = 'geschrieben'; }"));
        k->mnuRunKonsole->trigger();
        // With the entry on, a run without an error clears what the script wrote.
        QCOMPARE(k->ausgabe_text(), ausgabe);
        // A failed run never clears.
        k->ScriptEdit->SetText(QStringLiteral("function Main(wert, mode) { ScriptDebug.text = 'x'; throw 3; }"));
        k->mnuRunKonsole->trigger();
        QCOMPARE(k->ausgabe_text(), QStringLiteral("x") + kTrenner + kFehler
                                        + QStringLiteral("Vom Script ausgelöster Fehler\r\nFehler-Nr: 3"));
    }

    // The console's own run of an editor script into the console, with megabytes of output
    // on one line and then an error: the report goes below the output, the pane shows, and
    // the run with the paint after it takes about what it takes with a short output. The
    // user's keys then still work in the pane: Ctrl+End and a typed letter end the text.
    void lange_ausgabe_und_fehler_data()
    {
        QTest::addColumn<int>("laenge");
        QTest::newRow("1 MB") << 1000000;
        QTest::newRow("4 MB") << 4000000;
    }
    void lange_ausgabe_und_fehler()
    {
        QFETCH(int, laenge);
        const Totmann totmann(QTest::currentDataTag(), 60000);
        FrmScriptkonsole *k = konsole();
        QVERIFY(QTest::qWaitForWindowExposed(k));
        FrmHaupt *f = dokument("abc", 0, 1);
        QVERIFY(f);
        // wert is "a" (selection 0..1), repeated n times; the run then fails, so the report is
        // appended below the output.
        const QString code = QStringLiteral("function Main(wert, mode) { ScriptDebug.text = wert.repeat(%1); throw 3; }");
        const QString meldung = kTrenner + kFehler + QStringLiteral("Vom Script ausgelöster Fehler\r\nFehler-Nr: 3");
        // Sets the code, triggers the console run, paints, handles posted events and returns the
        // milliseconds.
        auto lauf = [&](int n) {
            k->ScriptEdit->SetText(code.arg(n));
            QElapsedTimer uhr;
            uhr.start();
            k->mnuRunKonsole->trigger();
            k->repaint();
            QCoreApplication::processEvents();
            return uhr.elapsed();
        };
        // Several short runs together are the measure: one takes a few hundredths of a
        // second, mostly the start of the script's process, and a busy machine stretches
        // one now and then. The long run may take ten times all of them.
        constexpr int kKurze = 8;
        qint64 kurz = 0;
        for (int i = 0; i < kKurze; ++i)
            kurz += lauf(1000);
        // After eight runs only one output and one report remain, because each run replaces the
        // output.
        QCOMPARE(k->ausgabe_text(), QString(1000, QLatin1Char('a')) + meldung);
        const qint64 lang = lauf(laenge);
        const QString text = k->ausgabe_text();
        // For example, 1000000 a's plus the separator and the report.
        QCOMPARE(text.size(), laenge + meldung.size());
        QVERIFY(text.endsWith(QString(10, QLatin1Char('a')) + meldung));
        QVERIFY(!k->ScriptDebug->isHidden());
        qInfo("one run of %d characters %lld ms, %d runs of 1000 characters %lld ms", laenge, lang, kKurze, kurz);
        // The long run must stay under ten times the sum of the short runs, and the bound is at
        // least 10 ms.
        QVERIFY2(lang < 10 * qMax<qint64>(kurz, 1), qPrintable(QStringLiteral("%1 ms gegen %2 ms").arg(lang).arg(kurz)));
        // Ctrl+End moves to the very end, and the typed z lands after the report, so the pane
        // still takes keys.
        QTest::keyClick(k->ScriptDebug->scintilla(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(k->ScriptDebug->scintilla(), Qt::Key_Z);
        QVERIFY(k->ausgabe_text().endsWith(QStringLiteral("Fehler-Nr: 3z")));
    }

    void vordergrund_schliesst_sich_aus()
    {
        FrmScriptkonsole *k = konsole();
        k->mnuFensterVordergrund->trigger();
        QVERIFY(k->mnuFensterVordergrund->isChecked());
        QVERIFY(!k->mnuFensterVordergrundNein->isChecked());
        // Checking one entry clears the other, and the stay-on-top flag follows the choice.
        QVERIFY(k->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Changing window flags hides a Qt window, so the console must be shown again afterwards.
        QVERIFY(k->isVisible());
        k->mnuFensterVordergrundNein->trigger();
        QVERIFY(!k->mnuFensterVordergrund->isChecked());
        QVERIFY(k->mnuFensterVordergrundNein->isChecked());
        QVERIFY(!k->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void rechtsklick_oeffnet_bearbeiten()
    {
        FrmScriptkonsole *k = konsole();
        QVERIFY(QTest::qWaitForWindowExposed(k));
        QWidget *flaeche = k->ScriptEdit->scintilla()->viewport();
        // A left click alone opens no menu; the right press does.
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!k->mnuBearbeiten->isVisible());
        QTest::mousePress(flaeche, Qt::RightButton, {}, QPoint(20, 20));
        QTRY_VERIFY(k->mnuBearbeiten->isVisible());
        // Hidden so the popup does not stay open into the next test.
        k->mnuBearbeiten->hide();
    }

    // A right click in the output pane opens the menu the plain text box before it had, in
    // German with Qt's catalogue as the program loads it: the same entries, access keys, key
    // names and enabled states as that box in the same situation.
    void ausgabe_rechtsklick_menue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tippen");
        QTest::addColumn<bool>("zuruecknehmen");
        QTest::addColumn<bool>("markieren");
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<bool>("nurLesen");
        QTest::addColumn<QStringList>("an");  // the enabled entries, without access keys
        // Empty text: every entry is disabled.
        QTest::newRow("leer") << "" << false << false << false << "" << false << QStringList();
        QTest::newRow("Text, Ablage leer") << "abc" << false << false << false << "" << false
                                           << QStringList{"Alles auswählen"};
        // A typed "x", everything selected and text on the clipboard: every entry but
        // Wiederherstellen is enabled.
        QTest::newRow("getippt, markiert, Ablage voll")
            << "abc" << true << false << true << "k" << false
            << QStringList{"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen", "Löschen", "Alles auswählen"};
        // Typing undone: only redo, paste and select all are enabled.
        QTest::newRow("zurückgenommen") << "abc" << true << true << false << "k" << false
                                        << QStringList{"Wiederherstellen", "Einfügen", "Alles auswählen"};
        QTest::newRow("nur lesend, markiert") << "abc" << false << false << true << "k" << true
                                              << QStringList{"Kopieren", "Alles auswählen"};
    }

    void ausgabe_rechtsklick_menue()
    {
        QFETCH(QString, text);
        QFETCH(bool, tippen);
        QFETCH(bool, zuruecknehmen);
        QFETCH(bool, markieren);
        QFETCH(QString, ablage);
        QFETCH(bool, nurLesen);
        QFETCH(QStringList, an);
        // Loads Qt's German catalogue from Qt's translations folder. The scope guard removes it
        // again on any return, including an early one from a failed QVERIFY.
        QTranslator katalog;
        QVERIFY2(katalog.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 "Qt's German catalogue is missing (qt6-translations-l10n)");
        QCoreApplication::installTranslator(&katalog);
        const auto ohne_katalog = qScopeGuard([&katalog] { QCoreApplication::removeTranslator(&katalog); });

        FrmScriptkonsole *k = konsole();
        k->resize(800, 600);
        if (k->ScriptDebug->isHidden())
            k->mnuFensterAusgabe->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(k));
        // Whether the clipboard is empty or filled decides whether Einfügen is enabled.
        if (ablage.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(ablage);
        CodeEditor *ausgabe = k->ScriptDebug;
        // The output pane and a plain text box go through the same steps, so both end in the same
        // state.
        k->ausgabe_setzen(text);
        QPlainTextEdit box;
        box.setPlainText(text);
        if (tippen) {
            ausgabe->SetSelText(QStringLiteral("x"));
            box.insertPlainText(QStringLiteral("x"));
        }
        if (zuruecknehmen) {
            ausgabe->UndoEdit();
            box.undo();
        }
        if (markieren) {
            ausgabe->RunEditorCommand(cmdSelectAll);
            box.selectAll();
        }
        ausgabe->SetReadOnly(nurLesen);
        box.setReadOnly(nurLesen);

        QStringList zeilen;
        // Inside the text, and so inside a selection of all of it.
        QVERIFY2(kontextmenue::rechtsklick(ausgabe->scintilla(), kontextmenue::bei(ausgabe->scintilla(), 1),
                                           [&zeilen](QMenu *menu) { zeilen = kontextmenue::zeilen(menu); }),
                 "no menu opened");

        // The desktop's redo key, as Qt's boxes name it (Strg+Umschalt+Z on this display).
        const QString redo = QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText);
        // Read-only keeps only copy and select all; otherwise the full list, with the desktop's
        // redo key.
        const QStringList alle = nurLesen ? QStringList{"&Kopieren\tStrg+C", "--", "Alles auswählen\tStrg+A"}
                                          : QStringList{"&Rückgängig\tStrg+Z",
                                                        "Wieder&herstellen\t" + redo,
                                                        "--",
                                                        "&Ausschneiden\tStrg+X",
                                                        "&Kopieren\tStrg+C",
                                                        "Einf&ügen\tStrg+V",
                                                        "Löschen",
                                                        "--",
                                                        "Alles auswählen\tStrg+A"};
        QStringList soll;
        // Disabled entries get " (gesperrt)" appended. For example, "&Kopieren\tStrg+C" is named
        // "Kopieren" and stays unchanged only when that name is in the enabled list.
        for (const QString &z : alle) {
            const QString name = z.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            soll << (z == QLatin1String("--") || an.contains(name) ? z : z + QStringLiteral(" (gesperrt)"));
        }
        QCOMPARE(zeilen, soll);

        // createStandardContextMenu hands the menu to the caller, and the unique_ptr deletes it;
        // its lines must match the pane's.
        const std::unique_ptr<QMenu> alt(box.createStandardContextMenu());
        QCOMPARE(zeilen, kontextmenue::zeilen(alt.get()));
    }

    // The panel opens at the editor's top, flush with the right edge and 1965 twips high. The
    // arrow folds it to a 230-twip header and back, swapping the arrow picture. A drag moves it by
    // the pointer's distance: (100,100) to (70,140) moves it by (-30,40).
    void parameterfeld()
    {
        FrmScriptkonsole *k = konsole();
        k->resize(800, 600);
        QWidget *feld = k->picParameter;
        k->mnuFensterParameter->trigger();
        QVERIFY(!feld->isHidden());
        QCOMPARE(feld->y(), k->ScriptEdit->y());
        QCOMPARE(feld->x() + feld->width(), k->centralWidget()->width());
        QCOMPARE(feld->height(), masse::twips_zu_pixel(1965));
        // The arrow collapses to the header and expands again.
        QTest::mouseClick(k->imgPfeil1, Qt::LeftButton);
        QCOMPARE(feld->height(), masse::twips_zu_pixel(230));
        QCOMPARE(k->imgPfeil1->pixmap().toImage(), iconspeicher()->imgPfeilUnten->pixmap().toImage());
        QTest::mouseClick(k->imgPfeil1, Qt::LeftButton);
        QCOMPARE(feld->height(), masse::twips_zu_pixel(1965));
        QCOMPARE(k->imgPfeil1->pixmap().toImage(), iconspeicher()->imgPfeilOben->pixmap().toImage());
        // Dragging the header moves the panel by the distance.
        const QPoint vorher = feld->pos();
        k->parameter_ziehen_start(QPoint(100, 100));
        k->parameter_ziehen(QPoint(70, 140));
        QCOMPARE(feld->pos(), vorher + QPoint(-30, 40));
        // The close picture hides it; "Parameter ..." shows and hides it.
        QTest::mouseClick(k->Image11, Qt::LeftButton);
        QVERIFY(feld->isHidden());
        k->mnuFensterParameter->trigger();
        QVERIFY(!feld->isHidden());
        k->mnuFensterParameter->trigger();
        QVERIFY(feld->isHidden());
    }

    void splitter_grenzen()
    {
        FrmScriptkonsole *k = konsole();
        k->resize(800, 600);
        k->mnuFensterAusgabe->trigger();
        QVERIFY(!k->ScriptDebug->isHidden());
        Ziehleiste *s = k->picSplitterDebug;
        const int h = k->centralWidget()->height();
        // Almost up to the toolbar: back to just below the 400-twip limit.
        const int griff = s->geometry().center().y() - s->y();
        emit s->gedrueckt(s->geometry().center());
        emit s->bewegt(QPoint(10, 3));
        QCOMPARE(s->y(), 3 - griff);  // follows live
        emit s->losgelassen(QPoint(10, 3));
        // On release the bar goes back down to the 400-twip upper limit, and both panes meet at
        // it.
        QCOMPARE(s->y(), masse::twips_zu_pixel(400));
        QCOMPARE(k->ScriptEdit->height(), s->y());
        QCOMPARE(k->ScriptDebug->y(), s->y() + s->height());
        // Down to the bottom: 360 twips above the lower edge.
        emit s->gedrueckt(s->geometry().center());
        // A release below the window puts the bar 360 / 15 = 24 pixels above the bottom; with h at
        // 500 that is 476.
        emit s->losgelassen(QPoint(10, h + 50));
        QCOMPARE(s->y(), h - 360 / 15);
        QCOMPARE(k->ScriptDebug->y() + k->ScriptDebug->height(), h);
        // A smaller window applies the same limit.
        k->resize(800, 300);
        // The resize arrives through events, hence the retrying compare.
        QTRY_COMPARE(s->y(), k->centralWidget()->height() - 360 / 15);
        // Hidden with its bar: the editor reaches the bottom.
        k->mnuFensterAusgabe->trigger();
        QVERIFY(s->isHidden());
        QCOMPARE(k->ScriptEdit->height(), k->centralWidget()->height());
    }

    // Opened to show a script's output, the console lays out its output pane before the
    // window has its size: once shown, the editor keeps its room above the pane's first
    // height, and the limits hold on every resize after it.
    void ausgabe_beim_laden()
    {
        // The flag is set only while the form is fetched, so the form loads with the output pane
        // shown; it is cleared before anything else reads it.
        m_t->starten(testumgebung::drelkam_ini());
        scriptkonsole_value = true;
        FrmScriptkonsole *k = frmScriptkonsole();
        scriptkonsole_value = false;
        QVERIFY(!k->ScriptDebug->isHidden());
        k->show();
        QVERIFY(QTest::qWaitForWindowExposed(k));
        Ziehleiste *s = k->picSplitterDebug;
        const int h = k->centralWidget()->height();
        // Room for the pane's first 1800 twips plus the 400-twip upper limit, so the first place
        // can be reached.
        QVERIFY2(h > masse::twips_zu_pixel(1800 + 400), qPrintable(QString::number(h)));
        QCOMPARE(s->y(), h - masse::twips_zu_pixel(1800));
        QCOMPARE(k->ScriptEdit->height(), s->y());
        QCOMPARE(k->ScriptDebug->y() + k->ScriptDebug->height(), h);
        // Taller: the bar stays where it is; lower than the limit: it moves up with the edge.
        k->resize(k->width(), k->height() + 200);
        QTRY_COMPARE(k->ScriptDebug->y() + k->ScriptDebug->height(), k->centralWidget()->height());
        QCOMPARE(s->y(), h - masse::twips_zu_pixel(1800));
        k->resize(k->width(), k->height() - 400);
        QTRY_COMPARE(s->y(), k->centralWidget()->height() - 360 / 15);
        QCOMPARE(k->ScriptEdit->height(), s->y());
    }

    // Shrunk to a strip and grown again, the console gives both panes their room back: the
    // bar returns to where it stood, at its first place or where it was dragged.
    void verkleinert_und_wieder_vergroessert_data()
    {
        QTest::addColumn<int>("gezogen");  // where the bar was dragged to (pixels); 0: not dragged
        QTest::newRow("erster-platz") << 0;
        QTest::newRow("gezogen") << 150;
    }
    void verkleinert_und_wieder_vergroessert()
    {
        QFETCH(int, gezogen);
        FrmScriptkonsole *k = konsole();
        QVERIFY(QTest::qWaitForWindowExposed(k));
        k->mnuFensterAusgabe->trigger();
        Ziehleiste *s = k->picSplitterDebug;
        if (gezogen) {
            // Pressed at the top-left, so the grip offset is 0 and the bar's top lands exactly at
            // the release y.
            emit s->gedrueckt(s->geometry().topLeft());
            emit s->losgelassen(QPoint(10, gezogen));
            QCOMPARE(s->y(), gezogen);
        }
        const int platz = s->y();
        // At 130 pixels high, the limits push the bar up.
        k->resize(700, 130);
        // The limits push the bar up with the lower edge.
        QTRY_VERIFY(s->y() < platz);
        // Grown back, the bar is expected exactly where it stood before the shrink.
        k->resize(700, 700);
        QTRY_COMPARE(k->height(), 700);
        QCOMPARE(s->y(), platz);
        QCOMPARE(k->ScriptEdit->height(), platz);
        QCOMPARE(k->ScriptDebug->y() + k->ScriptDebug->height(), k->centralWidget()->height());
        // Both usable: several lines each.
        const int zeile = k->ScriptDebug->fontMetrics().height();
        QVERIFY2(k->ScriptEdit->height() > 5 * zeile, qPrintable(QString::number(k->ScriptEdit->height())));
        QVERIFY2(k->ScriptDebug->height() > 5 * zeile, qPrintable(QString::number(k->ScriptDebug->height())));
    }

    // --- Files ----------------------------------------------------------------------------

    void oeffnen_und_speichern()
    {
        FrmScriptkonsole *k = konsole();
        // \xe4 is a single Latin-1 byte, expected to read as ä.
        const QString pfad = testumgebung::datei_anlegen(m_ablage.filePath(QStringLiteral("alt.js")),
                                                         "// \xe4lter\r\nfunction Main() {}\r\n");
        // The file dialog's answer is queued before the action that asks.
        m_t->dialoge.datei_antwort(pfad);
        k->mnuDateiOpen->trigger();
        // The open dialog starts in the environment's folder with the JavaScript filter.
        QCOMPARE(m_t->dialoge.letzte_dateiwahl().ordner, m_t->ordner.ordner());
        QCOMPARE(m_t->dialoge.letzte_dateiwahl().filter, QStringLiteral("JavaScript (*.js)|*.js"));
        QCOMPARE(k->ScriptEdit->Text(), QStringLiteral("// älter\r\nfunction Main() {}\r\n"));
        QCOMPARE(k->lblDatei->text(), pfad);
        QCOMPARE(k->windowTitle(), QStringLiteral("Scriptkonsole - alt.js"));
        QVERIFY(!script_geaendert);

        // Saved as UTF-8, the flag cleared; no message.
        k->ScriptEdit->SetSelStart(0);
        k->ScriptEdit->SetSelText(QStringLiteral("x"));
        QVERIFY(script_geaendert);
        k->mnuDateiSave->trigger();
        QVERIFY(!script_geaendert);
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Saved as UTF-8: ä is now the two bytes \xc3\xa4, and the x inserted at position 0 comes
        // first.
        QCOMPARE(f.readAll(), QByteArray("x// \xc3\xa4lter\r\nfunction Main() {}\r\n"));
        QCOMPARE(m_t->dialoge.meldungen().size(), 1);  // the open dialog only

        // Save as: into the scripts folder by default, with the extension and the question.
        const QString neu = m_t->ordner.pfad(QStringLiteral("scripts/neu.js"));
        // Save As starts in the scripts folder, adds js as the default ending and asks before
        // overwriting; title, label and flag follow the new file.
        m_t->dialoge.datei_antwort(neu);
        k->ScriptEdit->SetText(QStringLiteral("neu"));
        k->mnuDateiSaveAs->trigger();
        const dialoge::Dateiwahl &w = m_t->dialoge.letzte_dateiwahl();
        QCOMPARE(w.ordner, m_t->ordner.pfad(QStringLiteral("scripts")));
        QCOMPARE(w.standardendung, QStringLiteral("js"));
        QVERIFY(w.ueberschreiben_fragen);
        QCOMPARE(k->lblDatei->text(), neu);
        QCOMPARE(k->windowTitle(), QStringLiteral("Scriptkonsole - neu.js"));
        QVERIFY(!script_geaendert);
        QCOMPARE(m_t->ordner.lesen(QStringLiteral("scripts/neu.js")), QByteArray("neu"));
    }

    void dateifehler_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<bool>("benannt");   // lblDatei names a file that cannot be written
        QTest::addColumn<QString>("meldung");
        // Three dialogs with no file answer queued, which the rows expect to end as cancelled, and
        // one save to the unwritable path. Each ends in its own message with the exclamation icon.
        QTest::newRow("oeffnen-abgebrochen") << "open" << false << "Datei nicht geöffnet !";
        QTest::newRow("speichern-unbenannt-abgebrochen") << "save" << false << "Datei wurde nicht gespeichert !";
        QTest::newRow("speichern-als-abgebrochen") << "saveas" << false << "Datei wurde nicht gespeichert !";
        QTest::newRow("speichern-fehlgeschlagen") << "save" << true << "Datei konnte nicht gespeichert werden !";
    }
    void dateifehler()
    {
        QFETCH(QString, eintrag);
        QFETCH(bool, benannt);
        QFETCH(QString, meldung);
        FrmScriptkonsole *k = konsole();
        if (benannt)
            k->lblDatei->setText(unschreibbar());
        k->ScriptEdit->SetText(QStringLiteral("mein Script"));
        // Set only for the saves; for open it stays clear, so no save question comes before the
        // file dialog.
        script_geaendert = eintrag != QLatin1String("open");
        k->ToolbarScriptkonsole->findChild<QAction *>(eintrag)->trigger();
        QCOMPARE(m_t->dialoge.meldungen().last().text, meldung);
        QCOMPARE(m_t->dialoge.meldungen().last().symbol, dialoge::Symbol::Ausruf);
        // The flag is unchanged and the script text stays.
        QCOMPARE(script_geaendert, eintrag != QLatin1String("open"));
        QCOMPARE(k->ScriptEdit->Text(), QStringLiteral("mein Script"));
    }

    // No save that fails to write throws the script away.
    void fehlgeschlagenes_speichern_behaelt_script_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::newRow("neu") << "new";
        QTest::newRow("neues-editorscript") << "neweditor";
        QTest::newRow("oeffnen") << "open";
        QTest::newRow("ende") << "ende";
        QTest::newRow("schliessfeld") << "close";
        QTest::newRow("programmende") << "exit";
    }
    void fehlgeschlagenes_speichern_behaelt_script()
    {
        QFETCH(QString, wie);
        FrmScriptkonsole *k = konsole();
        const QString anderes = testumgebung::datei_anlegen(m_ablage.filePath(QStringLiteral("anderes.js")), "anderes");
        // A named but unwritable file with changes: each way of leaving it must first try to save
        // there.
        k->lblDatei->setText(unschreibbar());
        k->ScriptEdit->SetText(QStringLiteral("mein Script"));
        QVERIFY(script_geaendert);
        m_t->dialoge.antwort(dialoge::Antwort::Ja);  // the open's save question, the end question
        m_t->dialoge.datei_antwort(anderes);
        // For the close box and the program end, a false return means the closing was refused.
        if (wie == QLatin1String("new"))
            k->mnuDateiNew->trigger();
        else if (wie == QLatin1String("neweditor"))
            k->mnuDateiNewEditor->trigger();
        else if (wie == QLatin1String("open"))
            k->mnuDateiOpen->trigger();
        else if (wie == QLatin1String("ende"))
            k->mnuDateiEnde->trigger();
        else if (wie == QLatin1String("close"))
            QVERIFY(!k->close());
        else
            QVERIFY(!frmProjekt()->ende());
        // Runs any pending deleteLater now, so a console scheduled for deletion would already be
        // gone for the checks below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(frmScriptkonsole_geladen(), k);
        QVERIFY(k->isVisible());
        QCOMPARE(k->ScriptEdit->Text(), QStringLiteral("mein Script"));
        QCOMPARE(k->lblDatei->text(), unschreibbar());
        QVERIFY(script_geaendert);
        QVERIFY(m_t->dialoge.texte().contains(QStringLiteral("Datei konnte nicht gespeichert werden !")));
        // The end question is never reached once the save has failed.
        QVERIFY(!m_t->dialoge.texte().contains(QStringLiteral("Scripteditor beenden?")));
    }

    // An untitled script whose save dialog is cancelled: new keeps it; ending and the
    // close box take the cancel as the choice not to save.
    void abgebrochenes_speichern_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::addColumn<bool>("bleibt");
        QTest::addColumn<QStringList>("meldungen");
        const QString nicht = QStringLiteral("Datei wurde nicht gespeichert !");
        const QString filter = QStringLiteral("JavaScript (*.js)|*.js");
        // new keeps the script; ende also asks its question, and every ending way closes the
        // console.
        QTest::newRow("neu") << "new" << true << QStringList{filter, nicht};
        QTest::newRow("ende") << "ende" << false << QStringList{filter, nicht, "Scripteditor beenden?"};
        QTest::newRow("schliessfeld") << "close" << false << QStringList{filter, nicht};
        QTest::newRow("programmende") << "exit" << false << QStringList{filter, nicht};
    }
    void abgebrochenes_speichern()
    {
        QFETCH(QString, wie);
        QFETCH(bool, bleibt);
        QFETCH(QStringList, meldungen);
        FrmScriptkonsole *k = konsole();
        k->ScriptEdit->SetText(QStringLiteral("mein Script"));
        // The box after the cancelled dialog takes the first answer, the end question the second.
        m_t->dialoge.antwort(dialoge::Antwort::Ja);
        m_t->dialoge.antwort(dialoge::Antwort::Ja);
        if (wie == QLatin1String("new"))
            k->mnuDateiNew->trigger();
        else if (wie == QLatin1String("ende"))
            k->mnuDateiEnde->trigger();
        else if (wie == QLatin1String("close"))
            k->close();
        else
            QVERIFY(frmProjekt()->ende());
        // Pending deletions run now, so a closed console no longer counts as loaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_t->dialoge.texte(), meldungen);
        QCOMPARE(frmScriptkonsole_geladen() != nullptr, bleibt);
        if (bleibt)
            QCOMPARE(k->ScriptEdit->Text(), QStringLiteral("mein Script"));
    }

    void ende_fragt_und_nein_bleibt()
    {
        FrmScriptkonsole *k = konsole();
        k->mnuDateiEnde->trigger();  // unchanged: the question only; No keeps the console
        QCOMPARE(m_t->dialoge.texte(), QStringList{"Scripteditor beenden?"});
        QCOMPARE(m_t->dialoge.meldungen().first().knoepfe, dialoge::Knoepfe::JaNein);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(frmScriptkonsole_geladen(), k);
        // Yes this time: the toolbar's ende closes the console, and after the deferred deletion
        // none is loaded.
        m_t->dialoge.antwort(dialoge::Antwort::Ja);
        k->ToolbarScriptkonsole->findChild<QAction *>(QStringLiteral("ende"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmScriptkonsole_geladen());
    }

    void programmende_speichert_geaendertes_script()
    {
        // A changed script with a writable path is saved on program end without any dialog.
        FrmScriptkonsole *k = konsole();
        const QString pfad = m_ablage.filePath(QStringLiteral("ende.js"));
        k->lblDatei->setText(pfad);
        k->ScriptEdit->SetText(QStringLiteral("gespeichert beim Ende"));
        QVERIFY(frmProjekt()->ende());
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("gespeichert beim Ende"));
        QCOMPARE(m_t->dialoge.texte(), QStringList());
    }
};

KORVANE_TEST_MAIN(TstScriptkonsole)
#include "tst_scriptkonsole.moc"
