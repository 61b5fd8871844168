// A program that hosts one script run, for a test to end from outside while the script
// runs: the code comes as the argument, `Main` runs under a limit long enough not to
// matter.
#include <QCoreApplication>

#include "platform/skripthost.h"
#include "platform/skriptprozess.h"

int main(int argc, char **argv)
{
    if (skriptprozess::gerufen(argc, argv))
        return skriptprozess::ausfuehren(argc, argv);
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    SkriptHost host;
    host.setze_zeitlimit(120000);
    if (!host.AddCode(QString::fromUtf8(argv[1])))
        return 1;
    return host.Run(QStringLiteral("Main"), {}) ? 0 : 1;
}
