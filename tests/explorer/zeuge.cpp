// A stand-in for a program that the explorer starts: writes the arguments it got and the
// text it finds on the clipboard into the file named by ZEUGE_PROTOKOLL, one argument a
// line, then a line "--", then the clipboard's text. The file appears whole. When
// ZEUGE_AUSWAHL names a file, the display's primary selection goes there as well.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString ziel = qEnvironmentVariable("ZEUGE_PROTOKOLL");
    if (ziel.isEmpty())
        return 2;
    QByteArray inhalt;
    for (const QString &a : app.arguments().mid(1))
        inhalt += a.toUtf8() + '\n';
    inhalt += "--\n" + QGuiApplication::clipboard()->text().toUtf8();
    const QString auswahl = qEnvironmentVariable("ZEUGE_AUSWAHL");
    if (!auswahl.isEmpty()) {
        const QByteArray text = QGuiApplication::clipboard()->text(QClipboard::Selection).toUtf8();
        QSaveFile a(auswahl);
        if (!a.open(QIODevice::WriteOnly) || a.write(text) != text.size() || !a.commit())
            return 1;
    }
    QSaveFile f(ziel);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.commit())
        return 1;
    return 0;
}
