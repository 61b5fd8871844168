#include "platform/werkzeugleiste.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QProxyStyle>
#include <QToolBar>

namespace werkzeugleiste {
namespace {

// The style's own pictures come from image files; every toolbar of every window asks for
// the same few, so they are read once while the program's style stays.
QIcon standardbild(QStyle::StandardPixmap art)
{
    static const QStyle *stil = nullptr;
    static QHash<int, QIcon> bilder;
    if (stil != QApplication::style()) {
        stil = QApplication::style();
        bilder.clear();
    }
    auto it = bilder.constFind(art);
    if (it == bilder.constEnd())
        it = bilder.insert(art, stil->standardIcon(art));
    return it.value();
}

class OhneRahmen : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metrik, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metrik == PM_ToolBarFrameWidth)
            return 0;
        return QProxyStyle::pixelMetric(metrik, option, widget);
    }
};

}  // namespace

void rahmenlos(QToolBar *leiste)
{
    static QPointer<OhneRahmen> stil;
    if (!stil) {
        stil = new OhneRahmen;
        stil->setParent(qApp);
    }
    leiste->setStyle(stil);
}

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
                                                            : standardbild(knopf.bild);
    QAction *a = leiste->addAction(bild, QString());
    a->setObjectName(key);
    a->setData(key);
    // The bar shows the picture only; the text names the key where the bar folds it into
    // its extension menu.
    a->setText(QString::fromUtf8(knopf.tipp).replace(QLatin1Char('&'), QLatin1String("&&")));
    a->setToolTip(QString::fromUtf8(knopf.tipp));
    a->setStatusTip(a->toolTip());
    a->setProperty("Description", a->toolTip());
    if (klick)
        QObject::connect(a, &QAction::triggered, leiste, [klick, key] { klick(key); });
}

}  // namespace werkzeugleiste
