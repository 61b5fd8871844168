#include "platform/werkzeugleiste.h"

#include <QAction>
#include <QToolBar>

namespace werkzeugleiste {

void leeren(QToolBar *leiste, const Aussehen &aussehen)
{
    leiste->clear();
    leiste->setToolButtonStyle(Qt::ToolButtonIconOnly);
    leiste->setIconSize(aussehen.bildgroesse);
    leiste->setMovable(false);
    leiste->setFloatable(false);
}

void anhaengen(QToolBar *leiste, const Knopf &knopf, const Aussehen &aussehen, const Klick &klick)
{
    if (!knopf.schluessel) {
        leiste->addSeparator();
        return;
    }
    const QString key = QString::fromLatin1(knopf.schluessel);
    const QIcon bild = knopf.bild == QStyle::SP_CustomBase ? aussehen.bilder.value(key)
                                                            : leiste->style()->standardIcon(knopf.bild);
    QAction *a = leiste->addAction(bild, QString());
    a->setObjectName(key);
    a->setData(key);
    a->setToolTip(QString::fromUtf8(knopf.tipp));
    a->setStatusTip(a->toolTip());
    a->setProperty("Description", a->toolTip());
    if (klick)
        QObject::connect(a, &QAction::triggered, leiste, [klick, key] { klick(key); });
}

}  // namespace werkzeugleiste
