#include "platform/werkzeugleiste.h"

#include <QAction>
#include <QToolBar>

namespace werkzeugleiste {

void fuellen(QToolBar *leiste, std::initializer_list<Knopf> knoepfe, const std::function<void(const QString &)> &klick)
{
    leiste->clear();
    leiste->setToolButtonStyle(Qt::ToolButtonIconOnly);
    leiste->setIconSize(QSize(16, 16));
    QStyle *stil = leiste->style();
    for (const Knopf &k : knoepfe) {
        const QString key = QString::fromUtf8(k.schluessel);
        const QString tipp = QString::fromUtf8(k.tipp);
        QAction *a = leiste->addAction(stil->standardIcon(k.bild), tipp);
        a->setObjectName(key);
        a->setToolTip(tipp);
        a->setStatusTip(tipp);
        if (klick)
            QObject::connect(a, &QAction::triggered, leiste, [klick, key] { klick(key); });
    }
}

}  // namespace werkzeugleiste
