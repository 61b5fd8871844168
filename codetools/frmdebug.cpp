/*
 * Runs the bracket checker window. Debuggen walks the active editor's text once, judging each "<"
 * and ">" by whether a tag is already open. It fills two views: the full table kept by
 * Klammerliste, and a plain list of error positions in a string model. Only one view shows at a
 * time, switched from the menu, and both sit in the rectangle that anordnen places between the
 * menu bar and the progress bar. A click in either view sends the editor's caret to just before
 * the chosen bracket through springen.
 */
#include "codetools/frmdebug.h"

#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStringListModel>
#include <QTreeView>

#include "editor/frmhaupt.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/einzelform.h"
#include "platform/masse.h"
#include "shell/gemeinsam.h"

KORVANE_EINZELFORM(FrmDebug, frmDebug)

namespace {

// The tooltip is shared by both views; kKopf and kStriche head the error list, where
// fuehrende_zahl reads them as 0.
const QString kTipp = QStringLiteral("Klick auf Cursorposition; Fehler links vom markierten Bereich");
const QString kKopf = QStringLiteral("Cursorposition");
const QString kStriche = QStringLiteral("----------------------");

// The number a row of the error list starts with; the header rows give 0.
qint64 fuehrende_zahl(const QString &text)
{
    // Digits add up until the first other character, so "1207" gives 1207, and a row with no
    // leading digit returns the starting 0.
    qint64 wert = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            break;
        wert = wert * 10 + c.digitValue();
    }
    return wert;
}

}  // namespace

int Klammerliste::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has rows, so no row has children.
    return parent.isValid() ? 0 : int(m_zeilen.size());
}

int Klammerliste::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant Klammerliste::data(const QModelIndex &index, int role) const
{
    // Invalid indexes and rows beyond the stored vector get an empty QVariant.
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    const Klammer &k = m_zeilen.at(index.row());
    if (role == Qt::DisplayRole) {
        // Column 0 is the 1-based position, column 1 whether the bracket opens, and every other
        // column the verdict.
        switch (index.column()) {
        case 0:
            return QString::number(k.position);
        case 1:
            return k.auf ? QStringLiteral("EIN") : QStringLiteral("aus");
        default:
            return k.fehler ? QStringLiteral("Fehler") : QStringLiteral("-");
        }
    }
    // Only the position itself is coloured.
    if (role == Qt::ForegroundRole && index.column() == 0)
        return k.fehler ? QColor(255, 0, 0) : QColor(0, 0, 0);
    return {};
}

QVariant Klammerliste::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const namen[] = {"Cursorposition", "HTML - Tag", "Syntaxfehler"};
    // Sections outside 0 to 2 get no caption.
    return section >= 0 && section < 3 ? QString::fromLatin1(namen[section]) : QVariant();
}

void Klammerliste::setzen(QVector<Klammer> zeilen)
{
    // A full reset rather than row inserts: the views drop their rows and ask again for every
    // count and cell, and the vector is taken by move.
    beginResetModel();
    m_zeilen = std::move(zeilen);
    endResetModel();
}

FrmDebug::FrmDebug()
{
    setWindowTitle(QStringLiteral("Klammerdetektiv"));
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    menueleiste = new QMenuBar(this);
    // Kept inside the window, not handed to the system, because anordnen places it at the top and
    // uses its height.
    menueleiste->setNativeMenuBar(false);
    mnuEnde = menueleiste->addAction(QStringLiteral("&Ende"));
    mnuStart = menueleiste->addAction(QStringLiteral("&Start"));
    mnuFehler = menueleiste->addAction(QStringLiteral("&Nur Fehler anzeigen"));
    connect(mnuEnde, &QAction::triggered, this, &FrmDebug::mnuEnde_Click);
    connect(mnuStart, &QAction::triggered, this, &FrmDebug::mnuStart_Click);
    connect(mnuFehler, &QAction::triggered, this, &FrmDebug::mnuFehler_Click);

    DebugList = new QTreeView(this);
    DebugList->setObjectName(QStringLiteral("DebugList"));
    debugModell = new Klammerliste(this);
    DebugList->setModel(debugModell);
    DebugList->setToolTip(kTipp);
    connect(DebugList, &QTreeView::clicked, this, &FrmDebug::DebugList_Click);

    FehlerList = new QListView(this);
    FehlerList->setObjectName(QStringLiteral("FehlerList"));
    fehlerModell = new QStringListModel(this);
    FehlerList->setModel(fehlerModell);
    FehlerList->setUniformItemSizes(true);
    FehlerList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FehlerList->setToolTip(kTipp);
    // The full list shows first; mnuFehler_Click swaps the two views.
    FehlerList->hide();
    connect(FehlerList, &QListView::clicked, this, &FrmDebug::FehlerList_Click);

    pgbStatus = new QProgressBar(this);
    pgbStatus->setObjectName(QStringLiteral("pgbStatus"));
    pgbStatus->setTextVisible(false);
    // A range of 0 to 0 would show the bar as busy: before the first run it stands empty.
    pgbStatus->setRange(0, 1);
    pgbStatus->setValue(0);
}

FrmDebug::~FrmDebug() = default;

void FrmDebug::Form_Load()
{
    // Report view with a single border, three columns of two fifths of the first width each.
    DebugList->setRootIsDecorated(false);
    DebugList->setUniformRowHeights(true);
    DebugList->setItemsExpandable(false);
    DebugList->setFrameShape(QFrame::Box);
    DebugList->setFrameShadow(QFrame::Plain);
    DebugList->setLineWidth(1);
    DebugList->header()->setStretchLastSection(false);
    // In integer arithmetic 3315 * 2 / 5 is 1326 twips, so the three columns together take 3978
    // twips.
    const int spalte = masse::twips_zu_pixel(3315 * 2 / 5);
    for (int i = 0; i < 3; ++i)
        DebugList->setColumnWidth(i, spalte);

    const QSize innen(masse::twips_zu_pixel(4290), masse::twips_zu_pixel(2505));
    // The 4290 by 2505 twips are the area below the menu bar, so the bar's height is added.
    resize(innen.width(), innen.height() + menueleiste->sizeHint().height());
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        // This puts the window in the screen's top-right corner: the frame's full width, border
        // included, is taken off the screen's right edge.
        move(g.x() + g.width() - frameGeometry().width(), g.y());
    }
    anordnen();
}

void FrmDebug::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    anordnen();
}

void FrmDebug::anordnen()
{
    const int oben = menueleiste->sizeHint().height();
    menueleiste->setGeometry(0, 0, width(), oben);
    const int balken = pgbStatus->sizeHint().height();
    // qMax keeps the bar from rising above the menu bar when the window is shorter than both; the
    // list height then clamps to 0.
    const int unten = qMax(oben, height() - balken);
    pgbStatus->setGeometry(0, unten, width(), balken);
    const QRect liste(0, oben, width(), qMax(0, unten - oben));
    DebugList->setGeometry(liste);
    // Both views get the same rectangle; only the one not hidden shows.
    FehlerList->setGeometry(liste);
}

void FrmDebug::mnuStart_Click()
{
    // Without an editor window there is nothing to check; the last result stays.
    if (!aktives_editorfenster())
        return;
    // The table is emptied before the walk; the error list keeps its old rows until Debuggen
    // replaces them at its end.
    debugModell->setzen({});
    Debuggen();
}

void FrmDebug::mnuFehler_Click()
{
    if (FehlerList->isHidden()) {
        FehlerList->show();
        DebugList->hide();
        mnuFehler->setText(QStringLiteral("&Ganze Liste anzeigen"));
    } else {
        FehlerList->hide();
        DebugList->show();
        mnuFehler->setText(QStringLiteral("&Nur Fehler anzeigen"));
    }
    anordnen();
}

void FrmDebug::mnuEnde_Click()
{
    close();
}

void FrmDebug::Debuggen()
{
    FrmHaupt *f = aktives_editorfenster();
    if (!f || !f->txtEdit)
        return;
    const QString text = f->txtEdit->Text();
    const qint64 laenge = text.size();

    // The bar moves in about a hundred steps, however long the text.
    const int maximum = int(qMin<qint64>(laenge, std::numeric_limits<int>::max()));
    // An empty text leaves the bar empty, not busy (which a range of 0 to 0 would show).
    pgbStatus->setRange(0, qMax(1, maximum));
    pgbStatus->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // One walk over the whole text: every bracket is judged as it is met.
    QVector<Klammer> zeilen;
    QStringList fehler{kKopf, kStriche};
    bool offen = false;
    // For 250 characters schritt is 2 and the bar moves on every second character; under 100
    // characters it is 1 and moves on each.
    const qint64 schritt = qMax<qint64>(1, laenge / 100);
    const QChar *z = text.constData();
    for (qint64 i = 0; i < laenge; ++i) {
        if ((i + 1) % schritt == 0) {
            pgbStatus->setValue(int(qMin<qint64>(i + 1, maximum)));
            // The loop never returns to the event loop, so repaint draws the new value at once; a
            // hidden window is not painted.
            if (pgbStatus->isVisible())
                pgbStatus->repaint();
        }
        const QChar c = z[i];
        if (c != u'<' && c != u'>')
            continue;
        Klammer k;
        k.position = i + 1;
        k.auf = c == u'<';
        // An opening bracket is wrong while one is already open, and a closing one while none is.
        // For "<a<b>>" the "<" at 3 and the ">" at 6 are errors. offen follows the bracket just
        // met even when that bracket was wrong, so one stray bracket does not mark all the rest.
        k.fehler = k.auf == offen;
        offen = k.auf;
        if (k.fehler)
            fehler.append(QString::number(k.position));
        zeilen.append(k);
    }
    pgbStatus->setValue(maximum);
    // A "<" still open at the end: its row is an error, the error entry is the text's end.
    if (offen && !zeilen.isEmpty()) {
        zeilen.last().fehler = true;
        fehler.append(QString::number(laenge));
    }
    // The caret goes to the end once, after the walk, not along it.
    f->txtEdit->SetSelStart(int(qMin<qint64>(laenge, std::numeric_limits<int>::max())));
    // This is the only path after the override, so the two cursor calls stay paired.
    QApplication::restoreOverrideCursor();

    // The models are filled once, after the walk, so each view is reset only once.
    debugModell->setzen(std::move(zeilen));
    fehlerModell->setStringList(fehler);
}

void FrmDebug::DebugList_Click()
{
    // The current index is read, not the clicked one; rows outside the model's vector are ignored.
    const QModelIndex i = DebugList->currentIndex();
    if (!i.isValid() || i.row() >= debugModell->zeilen().size())
        return;
    springen(debugModell->zeilen().at(i.row()).position);
}

void FrmDebug::FehlerList_Click()
{
    const QModelIndex i = FehlerList->currentIndex();
    if (!i.isValid())
        return;
    // The error rows are plain text, so the position is read back from their leading digits; the
    // header rows give 0.
    springen(fuehrende_zahl(i.data().toString()));
}

void FrmDebug::springen(qint64 wert)
{
    FrmHaupt *f = aktives_editorfenster();
    if (!f || !f->txtEdit)
        return;
    // An empty document has no bracket to jump to: the notice shows and the caret stays where it
    // is.
    if (f->txtEdit->Text().isEmpty()) {
        dialoge::hinweis(QStringLiteral("Keine Debuginformation vorhanden !"), dialoge::Symbol::Ausruf);
        return;
    }
    f->txtEdit->SetFocus();
    // The caret goes to the start first and stays there for a value of 0. An error at position 3
    // then puts it at offset 2, just before that bracket; the end entry, the text length, lands
    // before the last character.
    f->txtEdit->SetSelStart(0);
    // Just before the bracket; the header rows ask for -1, which the control ignores.
    if (wert - 1 >= 0)
        f->txtEdit->SetSelStart(int(qMin<qint64>(wert - 1, std::numeric_limits<int>::max())));
}
