// Captions in the font in use, at the main window's first size: every captioned control of
// the editor window is at least as wide as its caption with its access letter and lies
// whole on its strip, none covers another, and the keys a toolbar folds away keep their
// names in its extension menu.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "codetools/seitenpanel.h"
#include "editor/frmhaupt.h"
#include "fensterumgebung.h"
#include "platform/masse.h"
#include "shell/frmmdimain.h"
#include "shell/register.h"
#include "testumgebung.h"

namespace {

void zeigen(FrmHaupt *f, const QString &taste)
{
    for (int i = 0; i < f->TabStrip->count(); ++i)
        if (f->TabStrip->tabData(i).toString() == taste)
            f->TabStrip->setCurrentIndex(i);
    QCOMPARE(f->ansicht(), taste);
    QCoreApplication::processEvents();
}

// Why a captioned control does not show its caption whole; "" when it does.
QString abgeschnitten(const QWidget *w, const QString &beschriftung)
{
    const QString text = QString(beschriftung).remove(QLatin1Char('&'));
    if (w->isHidden() || !w->isVisible())
        return text + QStringLiteral(": hidden");
    if (w->width() < w->sizeHint().width())
        return QStringLiteral("%1: %2 of %3 px").arg(text).arg(w->width()).arg(w->sizeHint().width());
    if (w->width() < w->fontMetrics().horizontalAdvance(text))
        return QStringLiteral("%1: narrower than its text").arg(text);
    const QWidget *leiste = w->parentWidget();
    const QWidget *fenster = w->window();
    const QRect aussen(w->mapTo(fenster, QPoint()), w->size());
    if (!leiste->rect().contains(w->geometry()) || !fenster->rect().contains(aussen))
        return text + QStringLiteral(": beyond its strip");
    return QString();
}

}  // namespace

class TstBeschriftungen : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

    // A document window maximised in a main window of its first size.
    FrmHaupt *fenster()
    {
        frmMDIMain()->resize(1200, 720);
        FrmHaupt *f = neues_dokument();
        f->unterfenster()->showMaximized();
        QCoreApplication::processEvents();
        return f;
    }

private slots:
    void init() { m_u = new Fensterumgebung; }
    void cleanup() { delete m_u; }

    // The buttons of each view's strip show their captions with their access letters:
    // where the strip is short, its toolbar folds keys away rather than a caption being cut.
    void strip_buttons_show_their_captions_data()
    {
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::newRow("code: the run buttons and the code browser")
            << "code" << QStringList{"btnRun", "btnRunFenster", "btnRunBenutzer", "btnCodeBrowser"};
        QTest::newRow("tools") << "starter"
                               << QStringList{"btnDateispeicher", "btnSitzung", "btnMatchBrace", "btnIndentline",
                                              "btnLineNumber", "btnWhitespace", "btnOptionen"};
        QTest::newRow("internet") << "internet" << QStringList{"btnBack", "btnForward", "btnRefresh2"};
    }
    void strip_buttons_show_their_captions()
    {
        QFETCH(QString, ansicht);
        QFETCH(QStringList, knoepfe);
        FrmHaupt *f = fenster();
        zeigen(f, ansicht);
        QStringList falsch;
        for (const QString &name : knoepfe) {
            auto *b = f->findChild<QPushButton *>(name);
            QVERIFY2(b, qPrintable(name));
            const QString warum = abgeschnitten(b, b->text());
            if (!warum.isEmpty())
                falsch << warum;
        }
        QCOMPARE(falsch, QStringList());
    }

    // A toolbar too long for its strip folds its last keys into its extension menu, where
    // each is named by its tool tip.
    void folded_keys_keep_their_names()
    {
        FrmHaupt *f = fenster();
        zeigen(f, QStringLiteral("code"));
        auto *erweiterung = f->ToolbarCode->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(erweiterung);
        QVERIFY2(erweiterung->isVisible(), "the code toolbar fits whole; the check needs a shorter strip");
        QMenu *menue = erweiterung->menu();
        QVERIFY(menue);
        emit menue->aboutToShow();
        QStringList namen;
        for (QAction *a : menue->actions())
            if (!a->isSeparator())
                namen << a->text();
        QVERIFY(!namen.isEmpty());
        QStringList tipps;
        for (QAction *a : menue->actions())
            if (!a->isSeparator())
                tipps << a->toolTip();
        QCOMPARE(namen, tipps);
        QVERIFY(namen.contains(QStringLiteral("Run-Modus ohne Ausgabekonsole (ALT+R)")));
    }

    // The navigation bar's buttons stand side by side, each as wide as its caption; the
    // bar holds them all, and the window list starts after it.
    void navigation_buttons_side_by_side()
    {
        FrmHaupt *f = fenster();
        QList<QPushButton *> knoepfe;
        for (QObject *o : f->picNavigate->children())
            if (auto *b = qobject_cast<QPushButton *>(o))
                knoepfe << b;
        std::sort(knoepfe.begin(), knoepfe.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
        QStringList texte;
        for (QPushButton *b : knoepfe)
            texte << b->text();
        QCOMPARE(texte, (QStringList{"&1<", "&2>", "&3", "&4", "&5", "&6"}));
        for (int i = 0; i < knoepfe.size(); ++i) {
            QPushButton *b = knoepfe.at(i);
            QVERIFY2(abgeschnitten(b, b->text()).isEmpty(), qPrintable(abgeschnitten(b, b->text())));
            if (i > 0)
                QVERIFY2(!b->geometry().intersects(knoepfe.at(i - 1)->geometry()), qPrintable(b->text()));
        }
        QVERIFY(f->icoPfeilRechts->geometry().right() < knoepfe.first()->x());
        QVERIFY(f->cboFenster->x() >= f->picNavigate->geometry().right() + 1);
    }

    // The full-screen bar's header shows "Vollbild" whole beside its arrow; the bar keeps
    // its place at sixteen of its designed widths.
    void the_full_screen_bar_shows_its_caption()
    {
        FrmHaupt *f = fenster();
        f->vollbild();
        QVERIFY(!f->picVollbild->isHidden());
        QLabel *kopf = nullptr;
        for (QLabel *l : f->picVollbild->findChildren<QLabel *>())
            if (l->text() == QLatin1String("Vollbild"))
                kopf = l;
        QVERIFY(kopf);
        QVERIFY2(kopf->width() >= kopf->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 of %2 px").arg(kopf->width()).arg(kopf->sizeHint().width())));
        QVERIFY(f->picVollbild->rect().contains(QRect(kopf->mapTo(f->picVollbild, QPoint()), kopf->size())));
        QCOMPARE(f->picVollbild->x(),
                 masse::twips_zu_pixel(16 * seitenpanel::art(QStringLiteral("picVollbild")).breite));
        QVERIFY(f->rect().contains(f->picVollbild->geometry()));
        f->vollbild();
    }
};

KORVANE_TEST_MAIN(TstBeschriftungen)
#include "tst_beschriftungen.moc"
