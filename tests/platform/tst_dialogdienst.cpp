/*
 * Tests the dialog service in three areas: scripted answers with recorded messages, the size and
 * placement of the box built by meldungsbox, and the translation of "description|patterns|..."
 * filter strings into Qt file-dialog filters. The box tests show a real widget, wait until it is
 * exposed and process pending events before measuring, so any resizing or moving done after
 * showing has taken effect.
 */
#include "testumgebung.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <memory>

#include "platform/dialogdienst.h"

using namespace dialoge;

class TstDialogdienst : public QObject {
    Q_OBJECT
private slots:
    void skript_liest_und_antwortet()
    {
        // While d exists, the dialog calls below return its queued answers and record each message
        // with its title and symbol.
        testumgebung::SkriptDialoge d;
        d.antwort(Antwort::Ja);
        QCOMPARE(MsgBox(QStringLiteral("Frage ?"), Knoepfe::JaNein, Symbol::Frage, QStringLiteral("Speicherabfrage")),
                 Antwort::Ja);
        // hinweis is given no title or symbol. The checks below expect a fixed default title and
        // the Ausruf symbol for it.
        hinweis(QStringLiteral("Datei konnte nicht geöffnet werden !"));
        QCOMPARE(d.meldungen().size(), 2);
        QCOMPARE(d.meldungen().at(0).titel, QStringLiteral("Speicherabfrage"));
        QCOMPARE(d.meldungen().at(1).titel, QStringLiteral("drelkam32"));
        QCOMPARE(d.meldungen().at(1).symbol, Symbol::Ausruf);
        // Unscripted questions answer No.
        QVERIFY(!frage_ja(QStringLiteral("noch eine ?")));
    }

    // A box is as wide as its longest line: the Part's one-line texts keep their lines (the
    // save question's " !" stays with its path), and only a line wider than the screen
    // breaks. The text stays exact.
    void meldungsbox_bricht_nur_wo_noetig_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zeilen");  // 0: wider than the screen, so more than its lines
        QTest::newRow("kurz") << "Datei konnte nicht geöffnet werden !" << 1;
        QTest::newRow("speicherfrage")
            << "Code-Editor: /HOME/ANNA/PROJEKTE/EINE RECHT LANGE ORDNERKETTE/NOCH EINE EBENE/UND NOCH "
               "EINE/SEITE MIT LANGEM NAMEN.HTM noch nicht gespeichert !\r\nÄnderungen jetzt speichern ?"
            << 2;
        // 40 characters plus 300 copies of " wort" make a single line of 1540 characters, meant to
        // be wider than the screen.
        QTest::newRow("zu-breit") << QString(40, QLatin1Char('x')) + QString(" wort").repeated(300) << 0;
    }
    void meldungsbox_bricht_nur_wo_noetig()
    {
        QFETCH(QString, text);
        QFETCH(int, zeilen);
        // The box has no parent here, so the unique_ptr owns it and deletes it at the end of the
        // test.
        std::unique_ptr<QWidget> box(meldungsbox(text, Knoepfe::JaNein, Symbol::Keins, "Speicherabfrage"));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QCoreApplication::processEvents();
        // "qt_msgbox_label" is the object name QMessageBox gives its text label, so this finds the
        // text of a QMessageBox-based box.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        // The label holds the input with CRLF turned into LF and no other change, so any breaking
        // comes from layout, not from edited text.
        QCOMPARE(label->text(), QString(text).replace("\r\n", "\n"));
        const int zeile = label->fontMetrics().lineSpacing();
        const int schirm = box->screen()->availableGeometry().width();
        // The box must leave at least 80 px of the available screen width free.
        QVERIFY2(box->width() <= schirm - 80, qPrintable(QString::number(box->width())));
        if (zeilen > 0) {
            // A height below (zeilen + 1) line spacings means no line wrapped. For example, 2
            // lines at 17 px spacing must stay under 51 px.
            QVERIFY2(label->height() < (zeilen + 1) * zeile,
                     qPrintable(QString("%1 px for %2 lines of %3").arg(label->height()).arg(zeilen).arg(zeile)));
            // Every line must fit the label's width; otherwise it would have been wrapped.
            for (const QString &z : label->text().split('\n'))
                QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(z));
        } else {
            // A height of more than two lines shows that the single over-wide line was broken.
            QVERIFY(label->height() > 2 * zeile);
        }
    }

    // A box that widened itself to its longest line is placed again: centred on its parent
    // (on the screen without one) and wholly on the screen, its buttons in reach.
    void breite_box_auf_dem_schirm_data()
    {
        QTest::addColumn<QString>("eltern");  // where the parent stands: "mitte", "rechts", "keins"
        QTest::addColumn<int>("zeichen");     // length of the box's path
        QTest::newRow("centred on its parent") << "mitte" << 60;
        QTest::newRow("parent at the screen's right edge") << "rechts" << 150;
        QTest::newRow("no parent") << "keins" << 150;
        QTest::newRow("short text, parent at the right edge") << "rechts" << 10;
    }
    void breite_box_auf_dem_schirm()
    {
        QFETCH(QString, eltern);
        QFETCH(int, zeichen);
        const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
        std::unique_ptr<QWidget> fenster;
        if (eltern != QLatin1String("keins")) {
            fenster = std::make_unique<QWidget>();
            fenster->resize(500, 400);
            // For "rechts", the 500 px parent ends 20 px inside the screen's right edge, so a wide
            // box centred on it would cross that edge. Otherwise the parent is centred
            // horizontally. In every case it is centred vertically.
            fenster->move(eltern == QLatin1String("rechts") ? schirm.right() - 520 : schirm.center().x() - 250,
                          schirm.center().y() - 200);
            fenster->show();
            QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        }
        // The path length sets the box width: 150 X's make the box wide, while 10 keep it narrow.
        const QString pfad = QStringLiteral("/HOME/ANNA/") + QString(zeichen, QLatin1Char('X')) + QStringLiteral(".HTM");
        std::unique_ptr<QWidget> box(meldungsbox(QStringLiteral("Code-Editor: ") + pfad
                                                     + QStringLiteral(" noch nicht gespeichert !\r\nÄnderungen jetzt speichern ?"),
                                                 Knoepfe::JaNeinAbbrechen, Symbol::Frage, "Speicherabfrage", fenster.get()));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QCoreApplication::processEvents();
        // frameGeometry includes the window frame, so the check that the box lies on the screen
        // covers its title bar too.
        const QRect platz = box->frameGeometry();
        QVERIFY2(schirm.contains(platz), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(platz.x())
                                                       .arg(platz.y())
                                                       .arg(platz.width())
                                                       .arg(platz.height())));
        // The expected centre is the parent's frame centre, or the screen's centre when there is
        // no parent.
        const QPoint mitte = fenster ? fenster->frameGeometry().center() : schirm.center();
        const int rechts_frei = schirm.right() - platz.right(), links_frei = platz.left() - schirm.left();
        // Centred where it fits; moved in from the edge it would cross otherwise.
        if (rechts_frei > 0 && links_frei > 0)
            QVERIFY2(qAbs(platz.center().x() - mitte.x()) <= 2, qPrintable(QString::number(platz.center().x())));
        else
            QVERIFY(platz.center().x() < mitte.x() ? rechts_frei == 0 : links_frei == 0);
        // Vertical centring is required in every row, within the same 2 px as horizontal centring.
        QVERIFY(qAbs(platz.center().y() - mitte.y()) <= 2);
        // Each button's rectangle, mapped to global coordinates, must lie on the available screen
        // so that it can be clicked.
        for (QAbstractButton *knopf : box->findChildren<QAbstractButton *>())
            QVERIFY(schirm.contains(QRect(knopf->mapToGlobal(QPoint()), knopf->size())));
    }

    void filter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        // Each description and pattern pair becomes "description (patterns)", with the patterns
        // separated by spaces instead of semicolons, and the pairs joined by ";;".
        QTest::newRow("paare") << "HTML|*.htm;*.html|Alle Dateien|*.*"
                               << "HTML (*.htm *.html);;Alle Dateien (*.*)";
        // A trailing '|' adds no empty entry.
        QTest::newRow("abschliessender-strich") << "Projekt|*.hpj|" << "Projekt (*.hpj)";
        QTest::newRow("leer") << "" << "";
        // A description that already ends with its patterns in parentheses is kept as it is. The
        // next row shows that a parenthesis holding other text still gets the patterns appended.
        QTest::newRow("muster-schon-in-beschreibung") << "Plugin-Dateien (*.plg)|*.plg|Alle (*.*)|*.*"
                                                      << "Plugin-Dateien (*.plg);;Alle (*.*)";
        QTest::newRow("andere-klammer") << "HTML (Webseiten)|*.htm" << "HTML (Webseiten) (*.htm)";
    }
    void filter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(qt_filter(filter), qt);
    }
};

KORVANE_TEST_MAIN(TstDialogdienst)
#include "tst_dialogdienst.moc"
