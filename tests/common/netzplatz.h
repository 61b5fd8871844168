#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

// A small web server on the loopback address for tests of web views: it serves what it is
// given by path (to any origin, so that module scripts may come from it too) and notes
// every request, so that it also stands for a listener that a page sends what it found to.
// It answers from the test's event loop.
class Netzplatz : public QObject {
public:
    Netzplatz();
    bool bereit() const { return m_server.isListening(); }
    // "http://127.0.0.1:<port>"
    QString adresse() const;
    void anbieten(const QByteArray &pfad, const QByteArray &typ, const QByteArray &inhalt);
    // The paths asked for (with their queries), in order.
    QList<QByteArray> anfragen() const { return m_anfragen; }

private:
    void verbunden();

    QTcpServer m_server;
    QHash<QByteArray, QPair<QByteArray, QByteArray>> m_dateien;
    QList<QByteArray> m_anfragen;
};
