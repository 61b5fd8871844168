#include "explorer/projektbaum.h"

#include <QApplication>
#include <QIcon>
#include <QSet>
#include <QStyle>

namespace {

enum Rolle { RolleSchluessel = Qt::UserRole + 1, RolleBild, RolleOffenbild };

QIcon symbol_erzeugen(int bild)
{
    QStyle *s = QApplication::style();
    switch (bild) {
    case ProjektBaum::Gruppe:
        return s->standardIcon(QStyle::SP_DirClosedIcon);
    case ProjektBaum::Offen:
        return s->standardIcon(QStyle::SP_DirOpenIcon);
    case ProjektBaum::Ordner:
        return s->standardIcon(QStyle::SP_DriveHDIcon);
    case ProjektBaum::Datei:
        return s->standardIcon(QStyle::SP_FileIcon);
    case ProjektBaum::Struktur:
        return s->standardIcon(QStyle::SP_FileDialogDetailedView);
    default:
        return QIcon();
    }
}

// The five pictures are made once: asking the style for each node costs too much for
// large projects.
const QIcon &symbol(int bild)
{
    static const QIcon bilder[6] = {QIcon(), symbol_erzeugen(1), symbol_erzeugen(2), symbol_erzeugen(3),
                                    symbol_erzeugen(4), symbol_erzeugen(5)};
    static const QIcon leer;
    return bild >= 1 && bild <= 5 ? bilder[bild] : leer;
}

// Deletes nodes that belong to no tree widget, with everything below them. An item's
// own destructor deletes its children recursively, one stack frame per level, which a
// deep project overflows: here the deepest nodes go first, so that each node is a leaf
// by the time it is deleted.
void abbauen(const QList<QTreeWidgetItem *> &wurzeln)
{
    // Parents before children; taken from the back, children before parents.
    QList<QTreeWidgetItem *> alle = wurzeln;
    for (qsizetype i = 0; i < alle.size(); ++i)
        for (int k = 0; k < alle.at(i)->childCount(); ++k)
            alle << alle.at(i)->child(k);
    for (qsizetype i = alle.size() - 1; i >= 0; --i)
        qDeleteAll(alle.at(i)->takeChildren());
    qDeleteAll(wurzeln);
}

}  // namespace

ProjektBaum::~ProjektBaum()
{
    abbauen(invisibleRootItem()->takeChildren());
}

ProjektBaum::ProjektBaum(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemExpanded, this, &ProjektBaum::aufgeklappt);
    connect(this, &QTreeWidget::itemCollapsed, this, &ProjektBaum::symbol_erneuern);
}

QString ProjektBaum::schluessel(const QTreeWidgetItem *item)
{
    return item ? item->data(0, RolleSchluessel).toString() : QString();
}

int ProjektBaum::bild(const QTreeWidgetItem *item)
{
    return item ? item->data(0, RolleBild).toInt() : 0;
}

int ProjektBaum::offenbild(const QTreeWidgetItem *item)
{
    return item ? item->data(0, RolleOffenbild).toInt() : 0;
}

void ProjektBaum::bild_setzen(QTreeWidgetItem *item, int b)
{
    item->setData(0, RolleBild, b);
    symbol_erneuern(item);
}

void ProjektBaum::offenbild_setzen(QTreeWidgetItem *item, int b)
{
    item->setData(0, RolleOffenbild, b);
    symbol_erneuern(item);
}

void ProjektBaum::symbol_erneuern(QTreeWidgetItem *item)
{
    const int offen = offenbild(item);
    item->setIcon(0, symbol(item->isExpanded() && offen > 0 ? offen : bild(item)));
}

// The view lays out its rows by calling itself once for every open level, when a node
// opens and at every full layout after (a resize, a change of the tree, shutting and
// opening a node again): a chain of tens of thousands of open groups, opened at once by
// keypad "*", overflowed the stack. So no node below the first kOffeneEbenen levels stays
// open, whatever opened it (a key, a click, scrolling to a node). The view's own code
// (uninstrumented in the sanitizer build too) takes some 300 bytes of stack a level, and
// 8 MB ran out near 28,000 levels: a thousand take a thirtieth of that, and are more than
// any project a person reads.
void ProjektBaum::aufgeklappt(QTreeWidgetItem *item)
{
    int ebene = 0;
    for (const QTreeWidgetItem *p = item->parent(); p && ebene < kOffeneEbenen; p = p->parent())
        ++ebene;
    if (ebene >= kOffeneEbenen)
        collapseItem(item);  // its picture follows through itemCollapsed
    else
        symbol_erneuern(item);
}

int ProjektBaum::bild_fuer_schluessel(const QString &s)
{
    if (s.startsWith(QStringLiteral("Ordner:")))
        return Ordner;
    if (s.startsWith(QStringLiteral("Strukt:")))
        return Struktur;
    return Gruppe;
}

QTreeWidgetItem *ProjektBaum::neuer_knoten(const QString &s, const QString &text, int b)
{
    if (!s.isEmpty() && m_schluessel.contains(s))
        return nullptr;
    auto *item = new QTreeWidgetItem;
    item->setText(0, text);
    item->setData(0, RolleSchluessel, s);
    item->setData(0, RolleBild, b);
    item->setIcon(0, symbol(b));
    if (!s.isEmpty())
        m_schluessel.insert(s, item);
    m_reihenfolge << item;
    return item;
}

QTreeWidgetItem *ProjektBaum::hinzufuegen(const QString &s, const QString &text, int b)
{
    QTreeWidgetItem *item = neuer_knoten(s, text, b);
    if (item)
        addTopLevelItem(item);
    return item;
}

QTreeWidgetItem *ProjektBaum::hinzufuegen(const QString &bezug, Relation relation, const QString &s,
                                          const QString &text, int b)
{
    QTreeWidgetItem *relativ = knoten(bezug);
    if (!relativ || relativ->treeWidget() != this)
        return nullptr;
    QTreeWidgetItem *item = neuer_knoten(s, text, b);
    if (!item)
        return nullptr;
    QTreeWidgetItem *eltern = relativ->parent();
    auto einfuegen = [&](int index) {
        if (eltern)
            eltern->insertChild(index, item);
        else
            insertTopLevelItem(index, item);
    };
    const int pos = eltern ? eltern->indexOfChild(relativ) : indexOfTopLevelItem(relativ);
    switch (relation) {
    case Kind:
        relativ->addChild(item);
        break;
    case Naechstes:
        einfuegen(pos + 1);
        break;
    case Vorheriges:
        einfuegen(pos);
        break;
    case Letztes:
        einfuegen(eltern ? eltern->childCount() : topLevelItemCount());
        break;
    }
    return item;
}

QTreeWidgetItem *ProjektBaum::knoten(const QString &s) const
{
    return m_schluessel.value(s, nullptr);
}

bool ProjektBaum::entfernen(const QString &s)
{
    QTreeWidgetItem *item = knoten(s);
    if (!item)
        return false;
    QSet<QTreeWidgetItem *> weg;
    QList<QTreeWidgetItem *> offen{item};
    while (!offen.isEmpty()) {
        QTreeWidgetItem *k = offen.takeLast();
        weg.insert(k);
        const QString ks = schluessel(k);
        if (!ks.isEmpty())
            m_schluessel.remove(ks);
        for (int i = 0; i < k->childCount(); ++i)
            offen << k->child(i);
    }
    m_reihenfolge.removeIf([&](QTreeWidgetItem *k) { return weg.contains(k); });
    if (QTreeWidgetItem *eltern = item->parent())
        eltern->takeChild(eltern->indexOfChild(item));
    else
        takeTopLevelItem(indexOfTopLevelItem(item));
    abbauen({item});
    return true;
}

void ProjektBaum::leeren()
{
    m_schluessel.clear();
    m_reihenfolge.clear();
    // Out of the widget in one step, then taken apart.
    abbauen(invisibleRootItem()->takeChildren());
    clear();
}

QList<projektdatei::Knoten> ProjektBaum::knotenliste() const
{
    QList<projektdatei::Knoten> liste;
    liste.reserve(m_reihenfolge.size());
    for (const QTreeWidgetItem *k : m_reihenfolge)
        liste << projektdatei::Knoten{k->text(0), schluessel(k), schluessel(k->parent())};
    return liste;
}

bool ProjektBaum::einlesen(const QList<projektdatei::Knoten> &knoten)
{
    setUpdatesEnabled(false);
    bool ok = true;
    QList<QTreeWidgetItem *> oben;
    for (const projektdatei::Knoten &k : knoten) {
        if (k.eltern.isEmpty()) {
            QTreeWidgetItem *item = neuer_knoten(k.schluessel, k.text, bild_fuer_schluessel(k.schluessel));
            if (!item) {
                ok = false;
                break;
            }
            oben << item;
            continue;
        }
        QTreeWidgetItem *eltern = ProjektBaum::knoten(k.eltern);
        QTreeWidgetItem *item = eltern ? neuer_knoten(k.schluessel, k.text, Datei) : nullptr;
        if (!item) {
            ok = false;
            break;
        }
        eltern->addChild(item);
    }
    // Top-level nodes go in at once: one insertion instead of one per node.
    addTopLevelItems(oben);
    setUpdatesEnabled(true);
    return ok;
}
