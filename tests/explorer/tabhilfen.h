#pragma once
// Helpers of the tests of the plug-in and program tabs.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>

#include "explorer/frmprojekt.h"

// Brings a page of the tab "P&lugins" to the front, laid out, as the user sees it.
inline void seite_zeigen(FrmProjekt *p, QWidget *seite)
{
    p->SSTab1->setCurrentWidget(p->tabPlugins);
    p->SSTabPlugin->setCurrentWidget(seite);
    QCoreApplication::processEvents();
}

// The stand-in program (zeuge.cpp) put where the explorer starts a program: it records the
// arguments it got and the clipboard text it found.
class Zeuge {
public:
    Zeuge() { qputenv("ZEUGE_PROTOKOLL", protokoll().toUtf8()); }
    ~Zeuge() { qunsetenv("ZEUGE_PROTOKOLL"); }

    // Puts the stand-in at the path (folders made as needed).
    static void einsetzen(const QString &pfad)
    {
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile::remove(pfad);
        QVERIFY(QFile::copy(QStringLiteral(ZEUGE), pfad));
        QFile(pfad).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // True when a started stand-in has written its record within the time (the event
    // loop runs meanwhile, so that this process can hand over the clipboard).
    bool gestartet(int ms = 15000) const
    {
        return QTest::qWaitFor([this] { return QFile::exists(protokoll()); }, ms);
    }
    // Nothing was started: no record after a while.
    bool nichts_gestartet() const { return !gestartet(800); }

    QStringList argumente() const
    {
        const QStringList z = zeilen();
        return z.mid(0, z.indexOf(QStringLiteral("--")));
    }
    QString ablage() const
    {
        const QByteArray b = roh();
        const int i = b.startsWith("--\n") ? 0 : b.indexOf("\n--\n") + 1;
        return QString::fromUtf8(b.mid(i + 3));
    }

private:
    QString protokoll() const { return m_dir.filePath(QStringLiteral("protokoll")); }
    QByteArray roh() const
    {
        QFile f(protokoll());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList zeilen() const { return QString::fromUtf8(roh()).split(QLatin1Char('\n')); }
    QTemporaryDir m_dir;
};
