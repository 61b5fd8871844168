/*
 * Supplies the side panels' list box and its helpers. Panelliste keeps its entries ordered without
 * regard to case, inserting each one at its place by binary search and sorting whole fills.
 * liste_durchsuchen searches such a list by prefix. The file helpers pass through to textdatei,
 * dateiname_zulaessig screens names typed by the user, and bei_enter turns Enter in a field into a
 * call.
 */
#include "codetools/panelliste.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "platform/textdatei.h"
#include "shell/allgemein.h"

Panelliste::Panelliste(QWidget *parent) : QListWidget(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(254, 255, 225));
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    setPalette(p);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int Panelliste::hinzufuegen(const QString &eintrag)
{
    // The first row whose entry sorts after the new one.
    int unten = 0, oben = count();
    while (unten < oben) {
        const int mitte = (unten + oben) / 2;
        // An entry equal without regard to case moves the lower bound past itself. Inserting "b"
        // into "a", "B", "c" compares with "B" (equal), then "c", and goes to row 2.
        if (QString::compare(item(mitte)->text(), eintrag, Qt::CaseInsensitive) <= 0)
            unten = mitte + 1;
        else
            oben = mitte;
    }
    insertItem(unten, eintrag);
    return unten;
}

void Panelliste::fuellen(const QStringList &eintraege)
{
    clear();
    QStringList sortiert = eintraege;
    // stable_sort keeps entries that differ only in case in the order given.
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    addItems(sortiert);
}

QStringList Panelliste::eintraege() const
{
    QStringList l;
    for (int i = 0; i < count(); ++i)
        l << item(i)->text();
    return l;
}

QString Panelliste::eintrag(int zeile) const
{
    return zeile >= 0 && zeile < count() ? item(zeile)->text() : QString();
}

int Panelliste::markiert() const
{
    const QListWidgetItem *i = currentItem();
    // A current item that is not selected, as after clearSelection, counts as no mark.
    return i && i->isSelected() ? row(i) : -1;
}

void Panelliste::markieren(int zeile)
{
    if (zeile < 0 || zeile >= count()) {
        // Selection and current row both go, so nothing stays highlighted and markiert returns -1.
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(zeile);
    scrollToItem(item(zeile));
}

void Panelliste::breite_setzen()
{
    listbreite_setzen(window(), this, false);
}

int liste_durchsuchen(const QListWidget *liste, const QString &text)
{
    if (text.isEmpty())
        return -1;
    // Indexes outside the list read as "", so an empty list is handled. There oben is -1 and mitte
    // rounds to 0; the empty prefix is not the text, so the loop ends and returns -1.
    auto eintrag = [liste](int i) { return i >= 0 && i < liste->count() ? liste->item(i)->text() : QString(); };
    const int n = int(text.size());
    int unten = 0, oben = liste->count() - 1, mitte = 0;
    QString anfang;
    for (;;) {
        // Halves round to the even neighbour: 0.5 gives 0, 1.5 gives 2.
        mitte = int(std::nearbyint((unten + oben) / 2.0));
        anfang = eintrag(mitte).left(n);
        if (text < anfang)
            oben = mitte - 1;
        else
            unten = mitte + 1;
        if (anfang == text || unten > oben)
            break;
    }
    return anfang == text ? mitte : -1;
}

QStringList listendatei_lesen(const QString &pfad)
{
    return textdatei::zeilen_lesen(pfad);
}

bool listendatei_schreiben(const QString &pfad, const QStringList &eintraege)
{
    return textdatei::zeilen_schreiben(pfad, eintraege);
}

bool dateiname_zulaessig(const QString &name)
{
    // ".." is refused anywhere in the name, so "a..b" is refused too.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

QPushButton *panelknopf(QWidget *eltern, const char *name, const char *beschriftung, const char *tipp)
{
    auto *b = new QPushButton(QString::fromUtf8(beschriftung), eltern);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(QString::fromUtf8(tipp));
    return b;
}

namespace {

class Entertaste : public QObject {
public:
    // The filter is a child of the field and is destroyed with it.
    Entertaste(QLineEdit *feld, std::function<void()> aktion) : QObject(feld), m_aktion(std::move(aktion)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int taste = static_cast<QKeyEvent *>(e)->key();
            if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
                m_aktion();
                // Consuming the key keeps it from the field; key releases and other keys pass on.
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_aktion;
};

}  // namespace

void bei_enter(QLineEdit *feld, const std::function<void()> &aktion)
{
    // Qt runs the filter installed last first. A second call for the same field therefore wins,
    // and the older action no longer runs.
    feld->installEventFilter(new Entertaste(feld, aktion));
}
