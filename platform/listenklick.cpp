/*
 * Reports left clicks and double clicks on a list's viewport to two callbacks, through an event
 * filter that the list owns and that lives as long as the list. The filter never consumes an
 * event, so the view still handles each one.
 */
#include "platform/listenklick.h"

#include <QAbstractItemView>
#include <QMouseEvent>

namespace {

class Klickfilter : public QObject {
public:
    Klickfilter(QObject *eltern, std::function<void()> klick, std::function<void()> doppelklick)
        : QObject(eltern), m_klick(std::move(klick)), m_doppelklick(std::move(doppelklick))
    {
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonRelease && e->type() != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(o, e);
        auto *m = static_cast<QMouseEvent *>(e);
        // Other buttons pass through untouched.
        if (m->button() != Qt::LeftButton)
            return false;
        // The press before has selected the row under the mouse already.
        if (e->type() == QEvent::MouseButtonDblClick) {
            if (m_doppelklick)
                m_doppelklick();
        } else if (m_klick && static_cast<QWidget *>(o)->rect().contains(m->position().toPoint())) {
            m_klick();
        }
        return false;
    }

private:
    std::function<void()> m_klick, m_doppelklick;
};

}  // namespace

void listenklicks(QAbstractItemView *liste, std::function<void()> klick, std::function<void()> doppelklick)
{
    // Mouse events reach the viewport, not the view, so the filter goes on the viewport.
    liste->viewport()->installEventFilter(new Klickfilter(liste, std::move(klick), std::move(doppelklick)));
}
