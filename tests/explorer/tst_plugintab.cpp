#include "testumgebung.h"
#include "hauptformen.h"
#include "tabhilfen.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/codeeditor/codeeditor.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"

namespace {

QStringList zeilen(const QTreeWidget *liste)
{
    QStringList z;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        z << liste->topLevelItem(i)->text(0) + QLatin1Char('|') + liste->topLevelItem(i)->text(1);
    return z;
}

QStringList koepfe(const QTreeWidget *liste)
{
    QStringList k;
    for (int i = 0; i < liste->columnCount(); ++i)
        k << liste->headerItem()->text(i);
    return k;
}

void taste(FrmProjekt *p, const QString &key)
{
    QAction *a = p->ToolbarToolbox->findChild<QAction *>(key);
    QVERIFY2(a, qPrintable(key));
    a->trigger();
}

// A row of the list, clicked or double-clicked as the user does it, with the mouse.
void klicken(QTreeWidget *liste, int zeile, bool doppelt)
{
    const QPoint punkt(10, liste->visualItemRect(liste->topLevelItem(zeile)).center().y());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, punkt);
    if (doppelt)
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, punkt);
}

QString ausgabe(const testumgebung::Programmordner &o, const QString &name)
{
    return o.pfad(QStringLiteral("pluginausgabe/") + name);
}

}  // namespace

// The tab "Plugin-&Toolbox": the toolbox's result files listed and inserted, and the
// toolbox started with nothing, the selection or the document's path.
class TstPlugintab : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testumgebung::formen_entladen(); }

    // Load lists every file; a pattern is applied by Enter only, an empty one lists every
    // file; folders and hidden files are never listed; the headers stand once however often
    // the list is refreshed.
    void liste_und_filter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("namen");
        QTest::newRow("plg") << "*.plg" << QStringList{"a.plg"};
        QTest::newRow("alle") << "*.*" << QStringList{"a.plg", "B.txt", "ohne_endung"};
        QTest::newRow("stern") << "*" << QStringList{"a.plg", "B.txt", "ohne_endung"};
        QTest::newRow("anfang") << "b*" << QStringList{"B.txt"};
        QTest::newRow("leer") << "" << QStringList{"a.plg", "B.txt", "ohne_endung"};
        QTest::newRow("blanks") << "  " << QStringList{"a.plg", "B.txt", "ohne_endung"};
        QTest::newRow("kein-treffer") << "*.xyz" << QStringList{};
    }
    void liste_und_filter()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, namen);
        testumgebung::Formtest t;
        for (const char *n : {"a.plg", "B.txt", "ohne_endung", ".versteckt.plg"})
            t.ordner.schreiben(QStringLiteral("pluginausgabe/") + QLatin1String(n), "x");
        QDir(t.ordner.pfad("pluginausgabe")).mkdir("ordner.plg");
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        const QStringList alle = {"a.plg|" + ausgabe(t.ordner, "a.plg"), "B.txt|" + ausgabe(t.ordner, "B.txt"),
                                  "ohne_endung|" + ausgabe(t.ordner, "ohne_endung")};
        QCOMPARE(zeilen(p->lstvPlugins), alle);
        QCOMPARE(koepfe(p->lstvPlugins), (QStringList{"Datei", "Pfad"}));

        QTest::keyClicks(p->txtDateifilter, filter);
        QCOMPARE(zeilen(p->lstvPlugins), alle);
        QTest::keyClick(p->txtDateifilter, Qt::Key_Return);
        QStringList erwartet;
        for (const QString &n : namen)
            erwartet << n + "|" + ausgabe(t.ordner, n);
        QCOMPARE(zeilen(p->lstvPlugins), erwartet);

        // The refresh key lists with the box's text as well; the headers stay single.
        t.ordner.schreiben("pluginausgabe/b.plg", "neu");
        taste(p, "aktualisieren");
        taste(p, "aktualisieren");
        QCOMPARE(koepfe(p->lstvPlugins), (QStringList{"Datei", "Pfad"}));
        if (filter == "*.plg")
            QCOMPARE(zeilen(p->lstvPlugins), (QStringList{"a.plg|" + ausgabe(t.ordner, "a.plg"),
                                                          "b.plg|" + ausgabe(t.ordner, "b.plg")}));
        if (filter.trimmed().isEmpty())
            QCOMPARE(zeilen(p->lstvPlugins).size(), alle.size() + 1);
        QVERIFY(t.dialoge.texte().isEmpty());
    }

    void ohne_ausgabeordner_leer()
    {
        testumgebung::Formtest t;
        QDir(t.ordner.pfad("pluginausgabe")).removeRecursively();
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        QCOMPARE(p->lstvPlugins->topLevelItemCount(), 0);
        QCOMPARE(koepfe(p->lstvPlugins), (QStringList{"Datei", "Pfad"}));
        QVERIFY(t.dialoge.texte().isEmpty());
    }

    // A click on a row chooses its file for the editor's insertion; a click beside the rows
    // with none chosen says so and keeps the file chosen before.
    void klick()
    {
        testumgebung::Formtest t;
        t.ordner.schreiben("pluginausgabe/a.plg", "A");
        t.ordner.schreiben("pluginausgabe/b.plg", "B");
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        seite_zeigen(p, p->tabToolbox);
        plugin_pfad = "vorher";
        QTest::mouseClick(p->lstvPlugins->viewport(), Qt::LeftButton, {},
                          QPoint(5, p->lstvPlugins->viewport()->height() - 5));
        QCOMPARE(t.dialoge.texte(), QStringList{"Kein Plugin vorhanden oder Code-Editor geladen!"});
        QCOMPARE(t.dialoge.meldungen().at(0).symbol, dialoge::Symbol::Ausruf);
        QCOMPARE(plugin_pfad, QString("vorher"));
        t.dialoge.leeren();
        klicken(p->lstvPlugins, 1, false);
        QCOMPARE(plugin_pfad, ausgabe(t.ordner, "b.plg"));
        QVERIFY(t.dialoge.texte().isEmpty());
        // The editor's own insertion takes the file chosen here.
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText("xy");
        f->txtEdit->SetSelStart(1);
        f->menueintrag("mnuBearbeitenInsertFile")->trigger();
        QCOMPARE(f->txtEdit->Text(), QString("xBy"));
        QVERIFY(t.dialoge.texte().isEmpty());
        plugin_pfad.clear();
    }

    // The double click and the key "script_editor" insert the file's text before the
    // selection, which stays as it was; the file becomes the chosen one.
    void einfuegen_data()
    {
        QTest::addColumn<bool>("per_taste");
        QTest::addColumn<bool>("rueckwaerts");
        QTest::newRow("doppelklick") << false << false;
        QTest::newRow("taste") << true << false;
        QTest::newRow("rueckwaerts-markiert") << false << true;
    }
    void einfuegen()
    {
        QFETCH(bool, per_taste);
        QFETCH(bool, rueckwaerts);
        testumgebung::Formtest t;
        t.ordner.schreiben("pluginausgabe/a.plg", "A");
        t.ordner.schreiben("pluginausgabe/ergebnis.plg", "Zeile 1\r\nZeile 2 ä");
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        seite_zeigen(p, p->tabToolbox);
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText("eins\r\nabcXYZdef");
        // "XYZ", selected from left to right or from right to left.
        f->txtEdit->SetSelectionRange(rueckwaerts ? EditorRange{1, 6, 1, 3} : EditorRange{1, 3, 1, 6});
        QCOMPARE(f->txtEdit->SelText(), QString("XYZ"));
        if (per_taste) {
            p->lstvPlugins->setCurrentItem(p->lstvPlugins->topLevelItem(1));
            taste(p, "script_editor");
        } else {
            klicken(p->lstvPlugins, 1, true);
        }
        QVERIFY(t.dialoge.texte().isEmpty());
        QCOMPARE(f->txtEdit->Text(), QString("eins\r\nabcZeile 1\r\nZeile 2 äXYZdef"));
        QCOMPARE(f->txtEdit->SelText(), QString("XYZ"));
        QCOMPARE(plugin_pfad, ausgabe(t.ordner, "ergebnis.plg"));
        plugin_pfad.clear();
    }

    // The insertion is made in the explorer, a window of its own: afterwards the active
    // editor's window is the one in front, and what a keyboard types lands in its text.
    void einfuegen_gibt_die_tasten_dem_text_data()
    {
        QTest::addColumn<bool>("per_taste");
        QTest::newRow("doppelklick") << false;
        QTest::newRow("taste") << true;
    }
    void einfuegen_gibt_die_tasten_dem_text()
    {
        QFETCH(bool, per_taste);
        testumgebung::Formtest t;
        t.ordner.schreiben("pluginausgabe/antwort.plg", "<i>A</i>");
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText("Text");
        p->show();
        seite_zeigen(p, p->tabToolbox);
        p->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p));
        p->lstvPlugins->setFocus();
        if (per_taste) {
            p->lstvPlugins->setCurrentItem(p->lstvPlugins->topLevelItem(0));
            taste(p, "script_editor");
        } else {
            klicken(p->lstvPlugins, 0, true);
        }
        QTRY_COMPARE(QGuiApplication::focusWindow(), frmMDIMain()->windowHandle());
        QCOMPARE(QApplication::focusWidget(), f->txtEdit->scintilla());
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Q);
        QCOMPARE(f->txtEdit->Text(), QString("q<i>A</i>Text"));
        QVERIFY(t.dialoge.texte().isEmpty());
    }

    // What the insertion cannot do it reports, and what it did before stays done; with no
    // editor window it makes none.
    void einfuegen_fehler_data()
    {
        QTest::addColumn<bool>("mit_fenster");
        QTest::addColumn<bool>("mit_zeile");
        QTest::addColumn<bool>("datei_weg");
        QTest::addColumn<QString>("pfad_danach");
        QTest::newRow("ohne-fenster") << false << true << false << "vorher";
        QTest::newRow("ohne-zeile") << true << false << false << "vorher";
        QTest::newRow("datei-verschwunden") << true << true << true << "weg";
    }
    void einfuegen_fehler()
    {
        QFETCH(bool, mit_fenster);
        QFETCH(bool, mit_zeile);
        QFETCH(bool, datei_weg);
        QFETCH(QString, pfad_danach);
        testumgebung::Formtest t;
        t.ordner.schreiben("pluginausgabe/a.plg", "A");
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        FrmHaupt *f = mit_fenster ? neues_dokument() : nullptr;
        if (f)
            f->txtEdit->SetText("Text");
        if (mit_zeile)
            p->lstvPlugins->setCurrentItem(p->lstvPlugins->topLevelItem(0));
        if (datei_weg)
            QFile::remove(ausgabe(t.ordner, "a.plg"));
        plugin_pfad = "vorher";
        const int fenster_vorher = fenster.size();
        for (const char *weg : {"doppelklick", "script_editor"}) {
            t.dialoge.leeren();
            if (QLatin1String(weg) == "doppelklick")
                p->lstvPlugins_DblClick();
            else
                taste(p, weg);
            QCOMPARE(t.dialoge.texte(),
                     QStringList{"Keine Plugindatei vorhanden, Code-Editor geladen oder erwarteter Rückgabewert!"});
            QCOMPARE(t.dialoge.meldungen().at(0).symbol, dialoge::Symbol::Ausruf);
        }
        QCOMPARE(plugin_pfad, pfad_danach == "weg" ? ausgabe(t.ordner, "a.plg") : pfad_danach);
        if (f)
            QCOMPARE(f->txtEdit->Text(), QString("Text"));
        QCOMPARE(fenster.size(), fenster_vorher);
        QCOMPARE(aktives_editorfenster(), f);
        plugin_pfad.clear();
    }

    // The toolbox is started from the program folder, beside the editor: without an
    // argument, or with "2" and the text it is to paste on the clipboard.
    void toolbox_starten_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("dokument");  // "": none, "neu": untitled, else a file name
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("ablage");  // "<pfad>": the document's path
        QTest::newRow("ohne-parameter") << "toolbox" << "neu" << QStringList{} << "vorher";
        QTest::newRow("markierung") << "toolbox_code" << "neu" << QStringList{"2"} << "Auswahl ö";
        QTest::newRow("markierung-ohne-fenster") << "toolbox_code" << "" << QStringList{"2"} << "vorher";
        QTest::newRow("dateiname-unbenannt") << "toolbox_datei" << "neu" << QStringList{"2"} << "unbenannt";
        QTest::newRow("dateiname") << "toolbox_datei" << "eine seite.htm" << QStringList{"2"} << "<pfad>";
        QTest::newRow("dateiname-ohne-fenster") << "toolbox_datei" << "" << QStringList{"2"} << "vorher";
    }
    void toolbox_starten()
    {
        QFETCH(QString, key);
        QFETCH(QString, dokument);
        QFETCH(QStringList, argumente);
        QFETCH(QString, ablage);
        testumgebung::Formtest t;
        Zeuge zeuge;
        Zeuge::einsetzen(t.ordner.pfad("skarbel"));
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        QTemporaryDir dokumente;
        FrmHaupt *f = nullptr;
        if (dokument == "neu") {
            f = neues_dokument();
        } else if (!dokument.isEmpty()) {
            f = datei_oeffnen(testumgebung::datei_anlegen(dokumente.filePath(dokument), "<p>"));
            QVERIFY(f);
        }
        if (f) {
            f->txtEdit->SetText("vor Auswahl ö nach");
            f->txtEdit->SetSelectionRange(EditorRange{0, 4, 0, 13});
        }
        QGuiApplication::clipboard()->setText("vorher");
        const int fenster_vorher = fenster.size();
        taste(p, key);
        QVERIFY(zeuge.gestartet());
        QCOMPARE(zeuge.argumente(), argumente);
        QCOMPARE(zeuge.ablage(), ablage == "<pfad>" ? dokumente.filePath(dokument) : ablage);
        QCOMPARE(fenster.size(), fenster_vorher);
        QVERIFY(t.dialoge.texte().isEmpty());
    }

    // Pasting puts the clipboard's text in place of the selection; without an editor
    // window it does nothing and makes none.
    void einfuegen_aus_zwischenablage()
    {
        testumgebung::Formtest t;
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        QGuiApplication::clipboard()->setText("Ergebnis");
        taste(p, "toolbox_paste");
        QCOMPARE(fenster_bei(1), nullptr);
        QCOMPARE(int(fenster_max), 0);
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText("aXYZb");
        f->txtEdit->SetSelectionRange(EditorRange{0, 1, 0, 4});
        taste(p, "toolbox_paste");
        QCOMPARE(f->txtEdit->Text(), QString("aErgebnisb"));
        QVERIFY(t.dialoge.texte().isEmpty());
    }

    // The toolbar: keys in order with their tool tips, separators between the groups, a
    // picture for every key.
    void werkzeugleiste()
    {
        testumgebung::Formtest t;
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        QStringList knoepfe;
        for (QAction *a : p->ToolbarToolbox->actions()) {
            if (a->isSeparator()) {
                knoepfe << "-";
                continue;
            }
            QVERIFY(!a->icon().isNull());
            QCOMPARE(a->property("Description").toString(), a->toolTip());
            knoepfe << a->objectName() + "|" + a->toolTip();
        }
        QCOMPARE(knoepfe, (QStringList{"toolbox|Startet die Plugin-Toolbox ohne Parameter",
                                       "toolbox_code|Startet die Plugin-Toolbox mit markierten Text",
                                       "toolbox_datei|Startet die Plugin-Toolbox mit Dateinamen", "-",
                                       "script_editor|Fügt Inhalt der Plugin-Datei ein",
                                       "toolbox_paste|Fügt Inhalt aus der Zwischenablage ein", "-",
                                       "aktualisieren|aktualisiert die Dateiliste"}));
        QCOMPARE(p->txtDateifilter->toolTip(), QString("Dateifilter und Suche für Plugindateien-Liste"));
    }
};

KORVANE_TEST_MAIN(TstPlugintab)
#include "tst_plugintab.moc"
