#include <QLabel>
#include <QTest>

#include "editor/frmhaupt.h"
#include "platform/codeeditor.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"
#include "shell/sprachmodus.h"
#include "testumgebung.h"
#include "../editor/fensterumgebung.h"

class TstSprachmodus : public QObject {
    Q_OBJECT
private slots:
    void every_setter_sets_its_name_and_only_its_flag_data()
    {
        QTest::addColumn<int>("zeile");
        for (int i = 0; i < sprachmodi().size(); ++i)
            QTest::newRow(sprachmodi().at(i).name) << i;
    }
    void every_setter_sets_its_name_and_only_its_flag()
    {
        QFETCH(int, zeile);
        const Sprachmodus &m = sprachmodi().at(zeile);
        modusflags_setzen(&ist_benutzersyntax);
        ist_ohne_syntax = true;
        m.setzen();
        QCOMPARE(sprachmodus, QString::fromUtf8(m.name));
        for (bool *f : alle_modusflags())
            QCOMPARE(*f, f == m.flag);
    }

    void the_table_holds_the_33_modes_and_35_flags()
    {
        QCOMPARE(sprachmodi().size(), 33);
        QCOMPARE(alle_modusflags().size(), 35);
        QCOMPARE(sprachliste().size(), 35);
        int ohne_setter = 0;
        for (const Sprachlisteneintrag &e : sprachliste())
            ohne_setter += e.setzen ? 0 : 1;
        QCOMPARE(ohne_setter, 2);
    }

    void the_last_setter_wins()
    {
        modus_php();
        modus_css();
        QVERIFY(ist_css);
        QVERIFY(!ist_php);
        QCOMPARE(sprachmodus, QStringLiteral("CSS"));
    }

    void applying_reaches_the_active_window_only()
    {
        Fensterumgebung u;
        FrmHaupt *eins = neues_dokument();
        FrmHaupt *zwei = neues_dokument();
        aktives_fenster = 1;
        modus_css();
        modus_anwenden();
        QCOMPARE(eins->txtEdit->SyntaxLanguage(), QStringLiteral("CSS"));
        QCOMPARE(eins->lblSprache->text(), QStringLiteral("CSS"));
        QCOMPARE(zwei->txtEdit->SyntaxLanguage(), QString());
        modus_text();
        modus_anwenden();
        QCOMPARE(eins->txtEdit->SyntaxLanguage(), QString());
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
        modus_html();
        modus_anwenden();
        QCOMPARE(Fensterumgebung::offene_fenster(), 0);
        QVERIFY(!aktives_editorfenster());
    }
};

KORVANE_TEST_MAIN(TstSprachmodus)
#include "tst_sprachmodus.moc"
