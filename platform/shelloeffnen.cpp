/*
 * Opens a path or an address. A test's replacement, kept in one static function, takes every call
 * first. Otherwise an executable file is started detached in its own folder, and anything else
 * becomes a URL for the desktop handler, with gio as the last try.
 */
#include "platform/shelloeffnen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {
std::function<bool(const QString &)> &ersatz()
{
    static std::function<bool(const QString &)> f;
    return f;
}

bool ist_adresse(const QString &ziel)
{
    const QUrl url(ziel);
    // A one-letter scheme, which QUrl reads from a drive letter such as "C:", does not make an
    // address. A name that exists as a file does not make one either.
    return url.isValid() && url.scheme().size() > 1 && !QFileInfo::exists(ziel);
}
}  // namespace

bool shell_oeffnen(const QString &ziel)
{
    if (ersatz())
        return ersatz()(ziel);
    if (ziel.isEmpty())
        return false;
    const QFileInfo info(ziel);
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
    const QUrl url = ist_adresse(ziel) ? QUrl(ziel) : QUrl::fromLocalFile(info.absoluteFilePath());
    // A local path must exist; an address is handed on without any check.
    if (!ist_adresse(ziel) && !info.exists())
        return false;
    if (QDesktopServices::openUrl(url))
        return true;
    // Desktops without the usual opener still have gio.
    return QProcess::startDetached(QStringLiteral("gio"), {QStringLiteral("open"), url.toString()});
}

void shell_oeffnen_ersetzen(std::function<bool(const QString &)> f)
{
    ersatz() = std::move(f);
}
