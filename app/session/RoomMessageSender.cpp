#include "session/RoomMessageSender.h"

#include "core/Log.h"

namespace kobalin {

namespace {
// Long enough for a slow handshake; short enough that a renewal waiting for it is not stuck.
constexpr int deadlineMs = 5000;
} // namespace

RoomMessageSender* RoomMessageSender::send(const QUrl& url, const QByteArray& message) {
    return new RoomMessageSender(url, message);
}

RoomMessageSender::RoomMessageSender(const QUrl& url, QByteArray message) : m_message(std::move(message)) {
    connect(&m_socket, &QWebSocket::connected, this, &RoomMessageSender::onConnected);
    connect(&m_socket, &QWebSocket::disconnected, this, &RoomMessageSender::finish);
    connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] {
        logLine(QStringLiteral("Pairing socket error: ") + m_socket.errorString());
        // A refused connection never reports disconnected(); finish once the socket has settled.
        QTimer::singleShot(0, this, &RoomMessageSender::finish);
    });
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        logLine(QStringLiteral("Pairing socket: no answer in time, message dropped"));
        m_socket.abort();
        finish();
    });
    m_deadline.start(deadlineMs);
    if (!url.isValid()) {
        logLine(QStringLiteral("Pairing socket: invalid address"));
        QTimer::singleShot(0, this, &RoomMessageSender::finish);
        return;
    }
    m_socket.open(url);
}

void RoomMessageSender::onConnected() {
    m_socket.sendTextMessage(QString::fromUtf8(m_message));
    m_sent = true;
    // The close frame follows the message on the same connection, so the relay reads the message first.
    m_socket.close();
}

void RoomMessageSender::finish() {
    if (m_finished)
        return;
    m_finished = true;
    m_deadline.stop();
    emit finished(m_sent);
    deleteLater();
}

} // namespace kobalin
