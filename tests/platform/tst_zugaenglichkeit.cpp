// With an assistive client listening, the text control reports what is typed where it
// happens, offsets counted in characters as the framework expects.
#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QTest>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/codeeditor/codeeditor.h"
#include "testumgebung.h"

using S = QsciScintillaBase;

namespace {

struct Bericht {
    QAccessible::Event art;
    int stelle;
    QString text;
};
QList<Bericht> berichte;

void mitschreiben(QAccessibleEvent *e)
{
    if (e->type() == QAccessible::TextInserted) {
        auto *t = static_cast<QAccessibleTextInsertEvent *>(e);
        berichte << Bericht{e->type(), t->changePosition(), t->textInserted()};
    } else if (e->type() == QAccessible::TextCaretMoved) {
        berichte << Bericht{e->type(), static_cast<QAccessibleTextCursorEvent *>(e)->cursorPosition(), QString()};
    }
}

}  // namespace

class TstZugaenglichkeit : public QObject {
    Q_OBJECT
private slots:
    void ein_bildschirmleser_bekommt_stellen_in_zeichen()
    {
        // The desktop's accessibility bus address makes the platform bridge active.
        QTRY_VERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(mitschreiben);
        CodeEditor ed;
        ed.SetText(QStringLiteral("<p>äöü ß</p>\n<b>Maß</b>"));
        ed.resize(400, 300);
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        QsciScintilla *sci = ed.scintilla();
        sci->setFocus();
        sci->SendScintilla(S::SCI_DOCUMENTEND);
        berichte.clear();
        QTest::keyClick(sci, 'x');
        sci->viewport()->repaint();
        QAccessible::installUpdateHandler(nullptr);

        QCOMPARE(ed.Text(), QStringLiteral("<p>äöü ß</p>\n<b>Maß</b>x"));
        const int zeichen = QStringLiteral("<p>äöü ß</p>\n<b>Maß</b>").size();
        bool eingefuegt = false, caret = false;
        for (const Bericht &b : std::as_const(berichte)) {
            if (b.art == QAccessible::TextInserted) {
                QCOMPARE(b.text, QStringLiteral("x"));
                QCOMPARE(b.stelle, zeichen);
                eingefuegt = true;
            } else if (b.art == QAccessible::TextCaretMoved) {
                caret = true;
                QCOMPARE(b.stelle, zeichen + 1);
            }
        }
        QVERIFY(eingefuegt);
        QVERIFY(caret);
    }
};

// The test runs on a session bus of its own, where the desktop's accessibility bus is
// started and always on: the platform bridge then counts as an active client.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("KORVANE_EIGENER_BUS")) {
        qputenv("KORVANE_EIGENER_BUS", "1");
        std::vector<char *> befehl{const_cast<char *>("dbus-run-session"), const_cast<char *>("--")};
        befehl.insert(befehl.end(), argv, argv + argc);
        befehl.push_back(nullptr);
        execvp(befehl[0], befehl.data());
        qFatal("dbus-run-session: %s", strerror(errno));
    }
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // Started on demand only: the bridge waits for it to appear.
    const char *anfrage[] = {"dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
                             "/org/a11y/bus", "org.a11y.Bus.GetAddress", nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, anfrage[0], nullptr, nullptr, const_cast<char **>(anfrage), environ) != 0)
        qFatal("dbus-send cannot be started");
    int status = 0;
    waitpid(pid, &status, 0);
    testumgebung::vor_der_anwendung();
    QApplication app(argc, argv);
    TstZugaenglichkeit t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_zugaenglichkeit.moc"
