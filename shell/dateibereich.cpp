/*
 * Builds the left file pane: a tab control with a file-system page (drive box, filter box, folder
 * list, a horizontal drag bar and the filtered file view) and a working-set page, plus a vertical
 * drag bar and a hide icon along its right edge. Layout values are kept in twips and converted to
 * pixels when they are applied; anordnen places the current page's controls, splitter_setzen
 * places the tab control and the bar, and breite_setzen changes the pane's width and calls both.
 * Both drag bars share the drag flag and grab point in m_ziehen, m_x and m_y. A folder change
 * refills the hidden lstFile with file names, and SetEntryIconFillist filters those into the
 * visible lstView.
 */
#include "shell/dateibereich.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStorageInfo>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QLabel>
#include <QTreeWidget>

#include "platform/masse.h"
#include "platform/werkzeugleiste.h"
#include "platform/ziehleiste.h"
#include "shell/allgemein.h"
#include "shell/verzeichnisliste.h"

using masse::pixel_zu_twips;
using masse::twips_zu_pixel;

namespace {

// Item data roles: the full path of a row, and its "editable" or "noeditable" mark.
enum { RolleSchluessel = Qt::UserRole + 1, RolleSymbol };

constexpr int kSplitterBreite = 60;       // picSplitter width
constexpr int kDateisplitterHoehe = 60;   // picSplitterDateisystem height
constexpr int kFilterBreite = 1200;       // cboFilter width
constexpr int kLstDirOben = 1100;
constexpr int kObenZeile = 780;           // drive list, filter and the working-set tree

// "editable": the file picture with a green mark; "noeditable": the same picture greyed.
QIcon dateisymbol(bool bearbeitbar)
{
    const QIcon datei = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    if (!bearbeitbar)
        return QIcon(datei.pixmap(16, QIcon::Disabled));
    QPixmap bild = datei.pixmap(16);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(0, 150, 0));
    // The dot covers the lower right quarter of the 16-pixel picture.
    maler.drawEllipse(QRectF(8.5, 8.5, 7, 7));
    return QIcon(bild);
}

QStringList laufwerke()
{
    QStringList wurzeln;
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        if (v.isValid() && v.isReady())
            wurzeln << QDir::toNativeSeparators(v.rootPath());
    }
    const QString wurzel = QDir::toNativeSeparators(QDir::rootPath());
    // The file system root is added when no mounted volume reports it, so the drive box is never
    // empty.
    if (!wurzeln.contains(wurzel))
        wurzeln << wurzel;
    wurzeln.removeDuplicates();
    wurzeln.sort(Qt::CaseInsensitive);
    return wurzeln;
}

}  // namespace

Dateibereich::Dateibereich(QWidget *parent) : QWidget(parent)
{
    TabLeft = new QTabWidget(this);
    seiteDateisystem = new QWidget;
    seiteWorkingset = new QWidget;
    TabLeft->addTab(seiteDateisystem, QStringLiteral("Dateisystem"));
    TabLeft->addTab(seiteWorkingset, QStringLiteral("Workingset"));

    ToolbarDateisystem = new QToolBar(seiteDateisystem);
    lstDrive = new QComboBox(seiteDateisystem);
    cboFilter = new QComboBox(seiteDateisystem);
    cboFilter->setEditable(true);
    cboFilter->setInsertPolicy(QComboBox::NoInsert);
    cboFilter->setEditText(QStringLiteral("*.*"));
    lstDir = new Verzeichnisliste(seiteDateisystem);
    picSplitterDateisystem = new Ziehleiste(Qt::Horizontal, seiteDateisystem);
    lstFile = new QListWidget(seiteDateisystem);
    lstFile->hide();
    lstView = new QTreeWidget(seiteDateisystem);
    lstView->setRootIsDecorated(false);
    lstView->setUniformRowHeights(true);
    lstView->header()->setStretchLastSection(false);

    ToolbarWorkingset = new QToolBar(seiteWorkingset);
    trvWorkingset = new QTreeWidget(seiteWorkingset);
    trvWorkingset->setHeaderHidden(true);

    picSplitter = new Ziehleiste(Qt::Vertical, this);
    // Double-clicks on the bar are caught here in eventFilter, before the bar's own handler sees
    // them.
    picSplitter->installEventFilter(this);
    icoAusblenden = new QLabel(this);
    icoAusblenden->setPixmap(style()->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(12, 12));
    icoAusblenden->setToolTip(QStringLiteral("Ausblenden"));
    icoAusblenden->installEventFilter(this);
    // The pages get their place in the tab control only once it is shown; the controls on
    // them follow (a pane shown again after it was collapsed).
    seiteDateisystem->installEventFilter(this);
    seiteWorkingset->installEventFilter(this);
    // The bars report in their parent's coordinates; the handlers take them relative to
    // the bar, as the mouse events of the bar itself would give them.
    connect(picSplitter, &Ziehleiste::gedrueckt, this, [this](QPoint p) {
        // Example: a press at 3010 twips with the bar's left edge at 2990 gives x 20.
        picSplitter_MouseDown(pixel_zu_twips(p.x()) - m_splitter_links, pixel_zu_twips(p.y()));
    });
    connect(picSplitter, &Ziehleiste::bewegt, this, [this](QPoint p) {
        picSplitter_MouseMove(pixel_zu_twips(p.x()) - m_splitter_links, pixel_zu_twips(p.y()));
    });
    connect(picSplitter, &Ziehleiste::losgelassen, this, [this] { picSplitter_MouseUp(); });
    connect(picSplitterDateisystem, &Ziehleiste::gedrueckt, this, [this](QPoint p) {
        // The lower bar reports in its page's coordinates; subtracting the page position of its
        // top gives y inside the bar.
        picSplitterDateisystem_MouseDown(pixel_zu_twips(p.x()), pixel_zu_twips(p.y() - oben_auf_seite(m_dateisplitter_oben)));
    });
    connect(picSplitterDateisystem, &Ziehleiste::bewegt, this, [this](QPoint p) {
        picSplitterDateisystem_MouseMove(pixel_zu_twips(p.x()), pixel_zu_twips(p.y() - oben_auf_seite(m_dateisplitter_oben)));
    });
    connect(picSplitterDateisystem, &Ziehleiste::losgelassen, this, [this] { picSplitterDateisystem_MouseUp(); });

    lstDrive->addItems(laufwerke());
    const QString start = QDir::toNativeSeparators(QDir::currentPath());
    // Only the start folder is recorded as a drive's current folder; every other drive opens at
    // its root.
    m_aktueller_ordner.insert(drive_von(start), start);
    drive_setzen(drive_von(start));

    connect(lstDrive, &QComboBox::activated, this, [this] { lstDrive_Change(); });
    connect(lstDir, &Verzeichnisliste::pfadGeaendert, this, &Dateibereich::lstDir_Change);
    connect(cboFilter, &QComboBox::activated, this, [this] { filter_bestaetigen(); });
    connect(cboFilter->lineEdit(), &QLineEdit::returnPressed, this, [this] { filter_bestaetigen(); });
    connect(lstView, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { emit lstView_DblClick(zeilenschluessel(item)); });
    // Only the visible page is arranged, so switching tabs lays out the one now shown.
    connect(TabLeft, &QTabWidget::currentChanged, this, [this] { anordnen(); });

    resize(twips_zu_pixel(m_breite), height());
    // The bar's left edge starts at the pane's width minus the bar's own width.
    m_splitter_links = m_breite - kSplitterBreite;
}

// --- Drives and folders ----------------------------------------------------------------------

QString Dateibereich::drive_von(const QString &ordner)
{
    const QStorageInfo info(QDir::fromNativeSeparators(ordner));
    // A path whose volume cannot be found counts as lying on the file system root.
    const QString wurzel = info.isValid() ? info.rootPath() : QDir::rootPath();
    return QDir::toNativeSeparators(wurzel);
}

QString Dateibereich::drive() const
{
    return lstDrive->currentText();
}

void Dateibereich::drive_setzen(const QString &d)
{
    // A drive not found in the box is appended first and then selected.
    int i = lstDrive->findText(d);
    if (i < 0) {
        lstDrive->addItem(d);
        i = lstDrive->count() - 1;
    }
    lstDrive->setCurrentIndex(i);
}

void Dateibereich::lstDrive_Change()
{
    const QString d = drive();
    // A drive with no recorded folder falls back to its own root.
    const QString ordner = m_aktueller_ordner.value(d, d);
    // A current folder that is gone since the start falls back to the drive's root.
    if (!lstDir->setPath(ordner))
        lstDir->setPath(d);
}

void Dateibereich::lstDir_Change(const QString &pfad)
{
    // Browsing shows a folder without making it the drive's current one: a confirmed
    // filter goes back to that.
    dateiliste_setzen(pfad);
    // Entering a folder on another volume moves the drive box along.
    drive_setzen(drive_von(pfad));
}

void Dateibereich::dateiliste_setzen(const QString &ordner)
{
    m_dateiordner = ordner;
    lstFile->clear();
    // lstFile keeps only plain file names, sorted case-blind; it stays hidden and feeds the
    // filtered view.
    lstFile->addItems(QDir(QDir::fromNativeSeparators(ordner)).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    SetEntryIconFillist();
}

void Dateibereich::refresh_complete(const QString &d)
{
    drive_setzen(d);
    const QString ordner = m_aktueller_ordner.value(d, d);
    if (!lstDir->setPath(ordner))
        lstDir->setPath(d);
    dateiliste_setzen(lstDir->path());
}

void Dateibereich::refresh_filesystem(bool restore)
{
    if (restore) {
        const QString d = drive();
        const QString ordner = lstDir->path();
        // refresh_complete goes back to the drive's recorded folder; the folder shown before is
        // then restored, falling back to the root, and the folder list reads the disk again.
        refresh_complete(d);
        drive_setzen(d);
        if (!ordner.isEmpty() && !lstDir->setPath(ordner))
            lstDir->setPath(d);
        lstDir->neu_einlesen();
    } else {
        const QString d = drive();
        if (!lstDir->setPath(m_aktueller_ordner.value(d, d)))
            lstDir->setPath(d);
    }
    // Long folder paths scroll sideways: at least the file list's width in characters.
    int n = qRound(pixel_zu_twips(lstView->width()) / 120.0);
    for (int i = 0; i < lstDir->count(); ++i)
        n = std::max(n, int(lstDir->eintrag(i).size()));
    // Example: a view 3000 twips wide gives n 25; a longest entry of 40 characters raises it to
    // 40, and 4000 exceeds 2800, so the extent becomes 4000. At n 25 the check fails and the
    // extent is left as it was.
    if (n * 100 > 2800)
        listbox_hscroll(lstDir, n * 100);
    dateiliste_setzen(lstDir->path());
}

// --- Filter and file list ------------------------------------------------------------------------

void Dateibereich::dateianzeigefilter(const QString &file, const QString &filter, bool &result)
{
    result = false;
    if (filter == QStringLiteral("*.*")) {
        result = true;
        return;
    }
    // The piece between the first and the second dot; a filter without a dot names no
    // extension and shows nothing.
    const QStringList teile = filter.split(QLatin1Char('.'));
    if (teile.size() < 2)
        return;
    // Example: "*.txt" tests the ending "txt", and "*.tar.gz" tests only "tar"; an empty piece or
    // one longer than 6 characters shows nothing.
    const QString e = teile.at(1);
    if (e.size() >= 1 && e.size() <= 6)
        result = file.endsWith(e, Qt::CaseSensitive);
}

void Dateibereich::filter_in_liste(QComboBox *combo, const QString &text)
{
    // Only an exactly equal text counts as present, so entries differing in case are both kept.
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) == text)
            return;
    }
    combo->addItem(text);
}

void Dateibereich::filter_bestaetigen()
{
    // Read before refreshing, because the refresh rebuilds the view from the box's current text;
    // setEditText then leaves the confirmed text in the field after addItem.
    const QString text = cboFilter->currentText();
    refresh_filesystem(false);
    filter_in_liste(cboFilter, text);
    cboFilter->setEditText(text);
}

QString Dateibereich::zeilenschluessel(const QTreeWidgetItem *item)
{
    return item ? item->data(0, RolleSchluessel).toString() : QString();
}

QString Dateibereich::zeilensymbol(const QTreeWidgetItem *item)
{
    return item ? item->data(0, RolleSymbol).toString() : QString();
}

void Dateibereich::SetEntryIconFillist()
{
    lstView->clear();
    lstView->setColumnCount(1);
    lstView->setHeaderLabels({QStringLiteral("Dateien")});
    const QString filter = cboFilter->currentText();
    QStringList namen;
    for (int i = 0; i < lstFile->count(); ++i) {
        bool passt = false;
        dateianzeigefilter(lstFile->item(i)->text(), filter, passt);
        if (passt)
            namen << lstFile->item(i)->text();
    }

    QString ordner = m_dateiordner;
    if (!ordner.endsWith(QDir::separator()))
        ordner += QDir::separator();
    const QIcon ja = dateisymbol(true);
    const QIcon nein = dateisymbol(false);
    QList<QTreeWidgetItem *> zeilen;
    zeilen.reserve(namen.size());
    for (const QString &name : namen) {
        // Without a bearbeitbar test every file is shown as not editable.
        const bool editierbar = bearbeitbar && bearbeitbar(name);
        auto *item = new QTreeWidgetItem({name});
        item->setData(0, RolleSchluessel, ordner + name);
        item->setData(0, RolleSymbol, editierbar ? QStringLiteral("editable") : QStringLiteral("noeditable"));
        item->setIcon(0, editierbar ? ja : nein);
        zeilen << item;
    }
    // All rows go in with a single call, and then the column is widened to fit them.
    lstView->addTopLevelItems(zeilen);
    spaltenbreite_setzen();
}

// The column is 100 twips a character of the longest name shown, never narrower than 100
// twips per 120 of the list's width, and wide enough for the names in the list's font.
void Dateibereich::spaltenbreite_setzen()
{
    int n = qRound(pixel_zu_twips(lstView->width()) / 120.0);
    for (int i = 0; i < lstView->topLevelItemCount(); ++i)
        n = qMax(n, int(lstView->topLevelItem(i)->text(0).size()));
    int schrift = 0;
    const QFontMetrics fm(lstView->font());
    for (int i = 0; i < lstView->topLevelItemCount(); ++i)
        schrift = qMax(schrift, fm.horizontalAdvance(lstView->topLevelItem(i)->text(0)));
    // An icon size without a valid width counts as 16 pixels; 16 more pixels pad the text.
    const int symbol = lstView->iconSize().isValid() ? lstView->iconSize().width() : 16;
    // Example: a list 2400 twips wide gives n 20; a 30-character name raises it to 30, so the
    // column gets at least the pixels of 3000 twips.
    lstView->setColumnWidth(0, qMax(twips_zu_pixel(n * 100), schrift + symbol + 16));
}

// --- Toolbars ----------------------------------------------------------------------------------------

void Dateibereich::IconsDateisystem()
{
    // Each button's key goes out unchanged in ToolbarDateisystem_ButtonClick.
    werkzeugleiste::fuellen(ToolbarDateisystem,
                            {
                                {"explorer", "Projekt-Explorer", QStyle::SP_FileDialogListView},
                                {"browsefolder", "Arbeitsverzeichnis wählen", QStyle::SP_DirOpenIcon},
                                {"recent", "Sitzungs/Favoriten-Manger", QStyle::SP_FileDialogDetailedView},
                                {"favoriten", "aktuelles Verzeichnis zu den Favoriten hinzufügen",
                                 QStyle::SP_DialogYesButton},
                                {"aktualisieren", "Aktualisieren", QStyle::SP_BrowserReload},
                            },
                            [this](const QString &key) { emit ToolbarDateisystem_ButtonClick(key); });
}

void Dateibereich::IconsWorkingset()
{
    werkzeugleiste::fuellen(ToolbarWorkingset, {});
}

// --- Layout ---------------------------------------------------------------------------------------------

void Dateibereich::breite_setzen(int twips)
{
    // The width never drops below the bar itself, so a collapsed pane is just the bar.
    m_breite = qMax(twips, kSplitterBreite);
    resize(twips_zu_pixel(m_breite), height());
    splitter_setzen();
    // The owner is told only after the bar and the pages are placed.
    if (breite_geaendert)
        breite_geaendert();
}

void Dateibereich::splitter_setzen()
{
    const int hoehe = pixel_zu_twips(height());
    m_splitter_links = m_breite - kSplitterBreite;
    picSplitter->setGeometry(twips_zu_pixel(m_splitter_links), 0, twips_zu_pixel(kSplitterBreite), height());
    // At exactly the bar's width the tab control keeps its last geometry instead of getting a
    // width of 0.
    if (m_breite - kSplitterBreite > 0)
        TabLeft->setGeometry(0, 0, twips_zu_pixel(m_breite - kSplitterBreite), twips_zu_pixel(hoehe));
    anordnen();
}

void Dateibereich::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // A width given from outside (the main window's design width) becomes the pane's.
    if (width() != twips_zu_pixel(m_breite))
        m_breite = pixel_zu_twips(width());
    splitter_setzen();
}

int Dateibereich::oben_auf_seite(int twips) const
{
    // Layout values are measured from the tab control's top; subtracting the page's offset inside
    // it, the tab bar, gives page coordinates.
    return twips_zu_pixel(twips) - seiteDateisystem->mapTo(TabLeft, QPoint(0, 0)).y();
}

void Dateibereich::setzen(QWidget *w, const Rechteck &r)
{
    // A placement that would be negative is skipped, as a failing layout step is.
    if (r.breite < 0 || r.hoehe < 0)
        return;
    w->setGeometry(twips_zu_pixel(r.links), oben_auf_seite(r.oben), twips_zu_pixel(r.breite),
                   twips_zu_pixel(r.hoehe));
}

void Dateibereich::anordnen()
{
    const int tw = pixel_zu_twips(TabLeft->width());
    const int th = pixel_zu_twips(TabLeft->height());
    const int leiste = pixel_zu_twips(ToolbarDateisystem->sizeHint().height());
    const int seitenoben = pixel_zu_twips(seiteDateisystem->mapTo(TabLeft, QPoint(0, 0)).y());
    if (TabLeft->tabText(TabLeft->currentIndex()) == QStringLiteral("Dateisystem")) {
        ToolbarDateisystem->setGeometry(0, 0, seiteDateisystem->width(), twips_zu_pixel(leiste));
        const int zeilenhoehe = pixel_zu_twips(lstDrive->sizeHint().height());
        // The filter box ends 60 twips before the right edge, and the drive box runs from 60 twips
        // up to where the filter box starts, so the two sit side by side.
        setzen(cboFilter, {tw - 60 - kFilterBreite, kObenZeile, kFilterBreite, zeilenhoehe});
        setzen(lstDrive, {60, kObenZeile, tw - 120 - kFilterBreite, zeilenhoehe});
        setzen(lstDir, {60, kLstDirOben, tw - 120, m_lstdir_hoehe});
        // The lower bar's top is derived from the folder list's height on every layout, so that
        // height is the stored state.
        m_dateisplitter_oben = kLstDirOben + m_lstdir_hoehe;
        setzen(picSplitterDateisystem, {60, m_dateisplitter_oben, tw - 120, kDateisplitterHoehe});
        const int view_oben = m_dateisplitter_oben + kDateisplitterHoehe;
        // lstView fills the space down to 60 twips above the tab control's bottom.
        setzen(lstView, {60, view_oben, tw - 120, th - view_oben - 60});
        spaltenbreite_setzen();
    } else if (TabLeft->tabText(TabLeft->currentIndex()) == QStringLiteral("Workingset")) {
        ToolbarWorkingset->setGeometry(0, 0, seiteWorkingset->width(), twips_zu_pixel(leiste));
        const int oben = kObenZeile;
        const int h = th - oben - 60;
        if (tw - 120 >= 0 && h >= 0)
            trvWorkingset->setGeometry(twips_zu_pixel(60), twips_zu_pixel(oben - seitenoben), twips_zu_pixel(tw - 120),
                                       twips_zu_pixel(h));
    }
    const int ico = pixel_zu_twips(icoAusblenden->sizeHint().width());
    // The hide icon sits 120 twips in from the pane's right edge and is raised above the tab
    // control that overlaps it.
    icoAusblenden->move(twips_zu_pixel(m_breite - ico - 120), 0);
    icoAusblenden->raise();
}

// --- Splitters --------------------------------------------------------------------------------------------

bool Dateibereich::eventFilter(QObject *o, QEvent *e)
{
    // Moves and resizes of a page are not consumed; they trigger the layout and then go on as
    // usual.
    if ((o == seiteDateisystem || o == seiteWorkingset) && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
        anordnen();
    if (o == picSplitter && e->type() == QEvent::MouseButtonDblClick) {
        // Returning true here keeps the bar's own double-click signal from firing.
        picSplitter_DblClick();
        return true;
    }
    if (o == icoAusblenden && e->type() == QEvent::MouseButtonRelease) {
        icoAusblenden_Click();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void Dateibereich::picSplitter_MouseDown(int x, int y)
{
    // The drag state is shared with the lower bar, so only one drag can run at a time.
    m_ziehen = true;
    m_x = x;
    m_y = y;
}

void Dateibereich::picSplitter_MouseMove(int x, int)
{
    if (!m_ziehen)
        return;
    // Because x is measured from the bar's left edge, links becomes the pointer position minus the
    // grab offset. Example: grabbed 20 twips in and dragged to 3000, the left edge goes to 2980
    // and the width to 3040.
    const int links = m_splitter_links + x - m_x;
    breite_setzen(kSplitterBreite + links);
}

void Dateibereich::picSplitter_MouseUp()
{
    m_ziehen = false;
    const int navigation = pixel_zu_twips(parentWidget() ? parentWidget()->width() : window()->width());
    // Example: in a parent 10000 twips wide, dropping the bar at 9800 (at least 9760) sets a width
    // of 9060, which puts the bar's left edge at 9000.
    if (m_splitter_links >= navigation - 240)
        breite_setzen(navigation - 1000 + kSplitterBreite);
    // Dropping left of 1250 collapses the pane to the bar and hides the tabs; m_splitter_links is
    // then 0, so the next test leaves them hidden.
    if (m_splitter_links < 1250) {
        TabLeft->hide();
        breite_setzen(kSplitterBreite);
    }
    if (kSplitterBreite < m_splitter_links)
        TabLeft->show();
}

void Dateibereich::picSplitter_DblClick()
{
    if (TabLeft->isHidden())
        TabLeft->show();
    // A fixed width restores the pane, and the tabs are shown first if they were hidden.
    breite_setzen(3585);
}

void Dateibereich::icoAusblenden_Click()
{
    TabLeft->hide();
    breite_setzen(kSplitterBreite);
}

void Dateibereich::picSplitterDateisystem_MouseDown(int x, int y)
{
    m_ziehen = true;
    m_x = x;
    m_y = y;
}

void Dateibereich::picSplitterDateisystem_MouseMove(int, int y)
{
    if (!m_ziehen)
        return;
    // y is measured from the bar's top, so a pointer 200 twips below the grab point moves the bar,
    // and with it the folder list's bottom, down by 200.
    m_dateisplitter_oben += y - m_y;
    // A drag above the folder list's top leaves the height unchanged, and anordnen then puts the
    // bar back at the last valid place.
    if (m_dateisplitter_oben - kLstDirOben >= 0)
        m_lstdir_hoehe = m_dateisplitter_oben - kLstDirOben;
    anordnen();
}

void Dateibereich::picSplitterDateisystem_MouseUp()
{
    m_ziehen = false;
    const int hoehe = pixel_zu_twips(height());
    // Example: with a pane 6000 twips high, a bar dropped at 5800 (at least 5635) gets a folder
    // list 4535 high, which puts the bar at 5635. A folder list of height 0 leaves the bar at
    // kLstDirOben, and that resets the height to 365.
    if (m_dateisplitter_oben <= kLstDirOben) {
        m_lstdir_hoehe = 365;
    } else if (m_dateisplitter_oben >= hoehe - 365) {
        m_lstdir_hoehe = qMax(0, hoehe - 365 - kLstDirOben);
    }
    anordnen();
}
