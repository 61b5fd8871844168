#pragma once
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures of the editor window's toolbars and small icons, drawn here: 18 by 18
// pixels on light grey (192, 192, 192), which is the mask colour and shows as transparent.
namespace leistenbilder {

// The picture of a toolbar key; a key without its own picture gets a plain tile.
QPixmap bild(const QString &schluessel);
// The image lists: keyed pictures for the keys of their toolbars.
QHash<QString, QIcon> bildliste(const QStringList &schluessel);

// Close icon of the output pane, released or pressed.
QPixmap schliessen(bool gedrueckt);
// The output pane's picture for showing the output in the preview, released or pressed.
QPixmap browser(bool gedrueckt);
// The navigation bar's arrows.
QPixmap pfeil(bool links);

}  // namespace leistenbilder
