/*
 * Checks the language-mode table and its setters. modus_setzen accepts only the exact names in
 * kSprachen, stores the name in sprachmodus and raises one flag out of alle_modusflags.
 * fenstersprache picks a new window's language by looser matching, and modus_anwenden carries the
 * mode to the window at aktives_fenster. Tests that need windows build them inside a
 * Fensterumgebung. The editor's language list has two more places than there are modes, and its
 * spelling can differ from the mode's, which each mode's listenplatz bridges.
 */
#include <QLabel>
#include <QTest>

#include "editor/frmhaupt.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/lexer/sprachen.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"
#include "shell/sprachmodus.h"
#include "testumgebung.h"
#include "../editor/fensterumgebung.h"

class TstSprachmodus : public QObject {
    Q_OBJECT
private slots:
    // One row per entry of kSprachen, tagged with the mode's name, so a failure names the mode
    // that broke.
    void every_setter_sets_its_name_and_only_its_flag_data()
    {
        QTest::addColumn<int>("zeile");
        for (int i = 0; i < kSprachenAnzahl; ++i)
            QTest::newRow(kSprachen[i].name) << i;
    }
    void every_setter_sets_its_name_and_only_its_flag()
    {
        QFETCH(int, zeile);
        const QString name = QString::fromLatin1(kSprachen[zeile].name);
        // Other flags are raised before the call, ist_ohne_syntax explicitly, so the loop below
        // passes only if modus_setzen lowers every flag but the chosen one rather than finding
        // them already false.
        modusflags_setzen(&ist_benutzersyntax);
        ist_ohne_syntax = true;
        QVERIFY(modus_setzen(name));
        QCOMPARE(sprachmodus, name);
        // ist_modus hands back the flag itself, so comparing addresses singles out the one flag
        // that must read true.
        for (bool *f : alle_modusflags())
            QCOMPARE(*f, f == &ist_modus(name));
        // ... and the editor's language list chooses it through its own spelling.
        QCOMPARE(sprachliste_nummer(sprachliste().at(kSprachen[zeile].listenplatz)), zeile);
    }

    void the_table_holds_the_33_modes_and_35_flags()
    {
        QCOMPARE(kSprachenAnzahl, 33);
        QCOMPARE(alle_modusflags().size(), 35);
        const QStringList liste = sprachliste();
        QCOMPARE(liste.size(), 35);
        QVERIFY(!liste.contains(QString()));  // every place taken once
        QCOMPARE(liste.at(0), QStringLiteral("HTML"));
        QCOMPARE(liste.at(10), QStringLiteral("RapidQ"));
        QCOMPARE(liste.at(11), QStringLiteral("Benutzersyntax"));
        QCOMPARE(liste.at(12), QStringLiteral("<none>"));
        QCOMPARE(liste.at(34), QStringLiteral("XSLT"));
        QCOMPARE(sprachliste_nummer(QStringLiteral("<none>")), -1);
        QCOMPARE(sprachliste_nummer(QStringLiteral("Benutzersyntax")), -1);
    }

    // Once a window has loaded (and registered the languages that come from syntax files),
    // every mode is a language the code-editor control knows by that very name.
    void the_control_knows_every_mode()
    {
        Fensterumgebung u;
        FrmHaupt *f = neues_dokument();
        for (const Sprache &s : kSprachen) {
            const QString name = QString::fromLatin1(s.name);
            // A mode name passes through kanonischer_name unchanged, so the stored name can go to
            // SetSyntaxLanguage as is and read back identically.
            QCOMPARE(editorsprachen::kanonischer_name(name), name);
            f->txtEdit->SetSyntaxLanguage(name);
            QCOMPARE(f->txtEdit->SyntaxLanguage(), name);
        }
    }

    void a_name_that_is_no_mode_changes_nothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("none entry") << "<none>";
        QTest::newRow("other case") << "html";
        QTest::newRow("list spelling") << "RapidQ";
        QTest::newRow("empty") << "";
    }
    void a_name_that_is_no_mode_changes_nothing()
    {
        QFETCH(QString, name);
        // A known mode is set first so the checks can see that a refused name leaves sprachmodus
        // and the CSS flag untouched.
        modus_setzen(QStringLiteral("CSS"));
        QVERIFY(!modus_setzen(name));
        QCOMPARE(sprachmodus, QStringLiteral("CSS"));
        QVERIFY(ist_modus(QStringLiteral("CSS")));
    }

    // A new window's language for a default that is no syntax file.
    void a_window_takes_a_known_language_or_text_data()
    {
        // Unlike modus_setzen, fenstersprache ignores case ("css" gives "CSS") and falls back to
        // "Text" for anything it cannot match.
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("sprache");
        QTest::newRow("mode") << "PHP" << "PHP";
        QTest::newRow("text") << "Text" << "Text";
        QTest::newRow("none entry") << "<none>" << "Text";
        QTest::newRow("misspelt") << "HTLM" << "Text";
        QTest::newRow("unregistered syntax") << "meine" << "Text";
        QTest::newRow("empty") << "" << "Text";
        QTest::newRow("other case") << "css" << "CSS";
    }
    void a_window_takes_a_known_language_or_text()
    {
        QFETCH(QString, standard);
        QFETCH(QString, sprache);
        QCOMPARE(fenstersprache(standard), sprache);
    }

    void the_last_setter_wins()
    {
        modus_setzen(QStringLiteral("PHP"));
        modus_setzen(QStringLiteral("CSS"));
        QVERIFY(ist_modus(QStringLiteral("CSS")));
        QVERIFY(!ist_modus(QStringLiteral("PHP")));
        QCOMPARE(sprachmodus, QStringLiteral("CSS"));
    }

    void applying_reaches_the_active_window_only()
    {
        Fensterumgebung u;
        FrmHaupt *eins = neues_dokument();
        FrmHaupt *zwei = neues_dokument();
        // Slot 1 is eins, the first window created, as the checks below rely on.
        aktives_fenster = 1;
        // zwei's language is recorded first, so the check does not depend on what a new window
        // starts with.
        const QString vorher = zwei->txtEdit->SyntaxLanguage();
        modus_setzen(QStringLiteral("CSS"));
        modus_anwenden();
        QCOMPARE(eins->txtEdit->SyntaxLanguage(), QStringLiteral("CSS"));
        QCOMPARE(eins->lblSprache->text(), QStringLiteral("CSS"));
        QCOMPARE(zwei->txtEdit->SyntaxLanguage(), vorher);
        // "Text" reaches the control as any other mode name.
        modus_setzen(QStringLiteral("Text"));
        modus_anwenden();
        QCOMPARE(eins->txtEdit->SyntaxLanguage(), QStringLiteral("Text"));
        QCOMPARE(eins->lblSprache->text(), QStringLiteral("Text"));
    }

    void applying_without_an_open_window_creates_none_data()
    {
        QTest::addColumn<int>("aktiv");
        QTest::newRow("slot 0") << 0;
        QTest::newRow("closed window") << 1;
        QTest::newRow("beyond the registry") << 7;
    }
    void applying_without_an_open_window_creates_none()
    {
        QFETCH(int, aktiv);
        Fensterumgebung u;
        FrmHaupt *f = neues_dokument();
        QVERIFY(f->schliessen());
        QCOMPARE(Fensterumgebung::offene_fenster(), 0);
        aktives_fenster = qint16(aktiv);
        modus_setzen(QStringLiteral("HTML"));
        // With no open window at the slot, applying must neither open one nor leave an active
        // editor window.
        modus_anwenden();
        QCOMPARE(Fensterumgebung::offene_fenster(), 0);
        QVERIFY(!aktives_editorfenster());
    }
};

KORVANE_TEST_MAIN(TstSprachmodus)
#include "tst_sprachmodus.moc"
