/*
 * Serves registered bodies over HTTP on a loopback port. The constructor starts listening,
 * anbieten stores a content type and body per path, and verbunden gives each accepted socket a
 * handler that buffers bytes until the header ends, logs the request target, answers 200 with the
 * body or 404, and closes the connection.
 */
#include "netzplatz.h"

#include <QHostAddress>
#include <QTcpSocket>

Netzplatz::Netzplatz()
{
    // No port is given, so the system picks a free one, which adresse reads back; bereit reports
    // whether listening worked.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &Netzplatz::verbunden);
}

QString Netzplatz::adresse() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void Netzplatz::anbieten(const QByteArray &pfad, const QByteArray &typ, const QByteArray &inhalt)
{
    m_dateien.insert(pfad, {typ, inhalt});
}

void Netzplatz::verbunden()
{
    while (QTcpSocket *s = m_server.nextPendingConnection()) {
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QTcpSocket::readyRead, this, [this, s] {
            // Partial reads pile up in a property on the socket itself until a blank line ends the
            // header.
            QByteArray kopf = s->property("kopf").toByteArray() + s->readAll();
            s->setProperty("kopf", kopf);
            if (!kopf.contains("\r\n\r\n"))
                return;
            const QList<QByteArray> zeile = kopf.left(kopf.indexOf("\r\n")).split(' ');
            const QByteArray ziel = zeile.value(1);
            m_anfragen << ziel;
            // Only the lookup drops the query: a request for /a.js?x=1 is logged whole but served
            // from /a.js.
            const QByteArray pfad = ziel.left(ziel.indexOf('?') < 0 ? ziel.size() : ziel.indexOf('?'));
            QByteArray antwort;
            if (m_dateien.contains(pfad)) {
                const auto &[typ, inhalt] = m_dateien.value(pfad);
                antwort = "HTTP/1.1 200 OK\r\nContent-Type: " + typ + "\r\nContent-Length: "
                          + QByteArray::number(inhalt.size()) + "\r\n";
                antwort += "Access-Control-Allow-Origin: *\r\nConnection: close\r\n\r\n" + inhalt;
            } else {
                antwort = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            }
            s->write(antwort);
            s->disconnectFromHost();
        });
    }
}
