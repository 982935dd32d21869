// A pairing relay on 127.0.0.1 that records, in arrival order, "open N", "message N <text>" and "close N" for
// its connections (numbered from 1), and can send a text to connection N.
#pragma once

#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

namespace kobalin::test {

class RelayStub {
public:
    RelayStub() : m_server(QStringLiteral("relay stub"), QWebSocketServer::NonSecureMode) {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QWebSocketServer::newConnection, &m_server, [this] {
            while (QWebSocket* socket = m_server.nextPendingConnection()) {
                const int number = static_cast<int>(connections.size()) + 1;
                socket->setParent(&m_server);
                connections.insert(number, socket);
                events << QStringLiteral("open %1").arg(number);
                QObject::connect(socket, &QWebSocket::textMessageReceived, &m_server,
                                 [this, number](const QString& text) {
                                     events << QStringLiteral("message %1 %2").arg(number).arg(text);
                                 });
                QObject::connect(socket, &QWebSocket::disconnected, &m_server,
                                 [this, number] { events << QStringLiteral("close %1").arg(number); });
            }
        });
    }

    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(m_server.serverPort())); }
    void send(int connection, const QString& text) { connections.value(connection)->sendTextMessage(text); }
    // The texts received, in order, without their connection numbers.
    QStringList messages() const {
        QStringList texts;
        for (const QString& event : events)
            if (event.startsWith(QLatin1String("message ")))
                texts << event.section(QLatin1Char(' '), 2);
        return texts;
    }

    QStringList events;
    QMap<int, QPointer<QWebSocket>> connections;

private:
    QWebSocketServer m_server;
};

} // namespace kobalin::test
