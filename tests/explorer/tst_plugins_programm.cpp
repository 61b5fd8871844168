// The tab "P&lugins" of the whole program, started from a copy of its folder under the test
// display: the companions it starts are the real ones.
#include "testumgebung.h"
#include "hauptformen.h"
#include "tabhilfen.h"

#include <QAction>
#include <QClipboard>
#include <QToolBar>
#include <QTreeWidget>

#include "fernsteuerung.h"

namespace {

bool schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

QString punkt_text(const QPoint &p)
{
    return QString::number(p.x()) + QLatin1Char(' ') + QString::number(p.y());
}

// Where a control of the explorer lies in its window: measured on an explorer built here
// from the same settings, which the program lays out alike on the same display.
QPoint ort(const std::function<QPoint(FrmProjekt *)> &messen)
{
    testumgebung::Formtest t;
    FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
    return messen(p);
}

}  // namespace

class TstPluginsProgramm : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QString grund;
        if (!fernsteuerung::moeglich(&grund))
            QSKIP(qPrintable(grund));
    }
    void cleanup() { testumgebung::formen_entladen(); }

    // A double click on the row "  Syntax-Editor" of the program list starts the
    // syntax-file editor.
    void syntax_editor_aus_der_programmliste()
    {
        const QPoint zeile = ort([](FrmProjekt *p) {
            seite_zeigen(p, p->tabProgramme);
            QTreeWidgetItem *it = p->lstvProgramme->topLevelItem(2);
            if (!it || it->text(0) != QLatin1String("  Syntax-Editor"))
                return QPoint();
            const int y = p->lstvProgramme->visualItemRect(it).center().y();
            return p->lstvProgramme->viewport()->mapTo(p, QPoint(10, y));
        });
        QVERIFY(!zeile.isNull());

        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QTemporaryDir ablage;
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));
        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {}, protokoll);
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren({"fenster Projekt-Explorer", "fokus", "tasten alt+l", "tasten alt+m",
                                    "pause 300", "doppelklick " + punkt_text(zeile)},
                                   &fehler),
                 qPrintable(fehler));
        const QString lumbrat = fernsteuerung::fenster_von_programm(kopie.pfad(QStringLiteral("syntax/lumbrat")),
                                                                    QStringLiteral("Korvane Syntax-Editor"));
        QVERIFY(!lumbrat.isEmpty());
        QVERIFY(fernsteuerung::schliessen(lumbrat));
        QVERIFY(fernsteuerung::schliessen(ablauf.aktuelles_fenster()));
        QVERIFY(programm.endet(20000));
        QCOMPARE(fernsteuerung::meldungen(protokoll), QStringList());
    }

    // With text selected in the document, "toolbox_code" shows the toolbox holding that
    // text: pasted into its pane in the pane's line ends and selected there, which makes it
    // the display's primary selection.
    void toolbox_mit_der_markierung()
    {
        const QPoint knopf = ort([](FrmProjekt *p) {
            seite_zeigen(p, p->tabToolbox);
            QAction *a = p->ToolbarToolbox->findChild<QAction *>(QStringLiteral("toolbox_code"));
            QWidget *w = a ? p->ToolbarToolbox->widgetForAction(a) : nullptr;
            return w ? w->mapTo(p, w->rect().center()) : QPoint();
        });
        QVERIFY(!knopf.isNull());

        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(schreiben(datei, "<p>Grüße</p>\n<p>zwei</p>\n<p>drei</p>\n"));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));
        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {datei}, protokoll);
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren({"fenster Korvane HTML Editor 1", "fokus", "tasten ctrl+Home shift+Down shift+End",
                                    "fenster Projekt-Explorer", "fokus", "tasten alt+l", "tasten alt+t", "pause 300",
                                    "klick " + punkt_text(knopf)},
                                   &fehler),
                 qPrintable(fehler));
        const QString explorer = ablauf.aktuelles_fenster();
        const QString toolbox = fernsteuerung::fenster_von_programm(kopie.pfad(QStringLiteral("skarbel")),
                                                                    QStringLiteral("Korvane Plugin-Toolbox"));
        QVERIFY(!toolbox.isEmpty());
        // The document's own selection keeps its LF: the CR LF is the pane's.
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(QClipboard::Selection),
                                  QStringLiteral("<p>Grüße</p>\r\n<p>zwei</p>"), 20000);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("<p>Grüße</p>\n<p>zwei</p>"));
        QVERIFY(fernsteuerung::schliessen(toolbox));
        QVERIFY(fernsteuerung::schliessen(explorer));
        QVERIFY(programm.endet(20000));
        QCOMPARE(fernsteuerung::meldungen(protokoll), QStringList());
    }
};

KORVANE_TEST_MAIN(TstPluginsProgramm)
#include "tst_plugins_programm.moc"
