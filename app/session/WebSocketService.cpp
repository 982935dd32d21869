/*
 * Drives the long-lived pairing connection and builds the room messages sent over it.
 * connectDesktopApp stores the code and opens the socket, and the connected handler then sends
 * create room for the stored code, so the code is always set before the socket opens. Room
 * deletion goes through RoomMessageSender on separate connections and leaves the pairing socket
 * alone. disconnectAndDispose ends the object once the close handshake completes, after a fixed
 * deadline, or at once when nothing was open.
 */
#include "session/WebSocketService.h"

#include "core/Log.h"
#include "core/MissingServiceNotice.h"
#include "core/OrderedJson.h"
#include "session/RoomMessageSender.h"

#include <QTimer>

namespace kobalin {

WebSocketService::WebSocketService(QUrl socketUrl, QObject* parent) : QObject(parent), m_url(std::move(socketUrl)) {
    // m_code is read when the connection opens, so a code set by a later connectDesktopApp before
    // then is the one sent.
    connect(&m_socket, &QWebSocket::connected, this,
            [this] { m_socket.sendTextMessage(QString::fromUtf8(createRoomMessage(m_code))); });
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &WebSocketService::messageReceived);
    // Not reported to the learner: the code keeps counting down and can be renewed. A refused connection to the
    // service on this machine raises the run's one notice that it is not running.
    connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError error) {
                logLine(QStringLiteral("Pairing socket error: ") + m_socket.errorString());
                if (error == QAbstractSocket::ConnectionRefusedError)
                    MissingServiceNotice::instance().refused(m_url);
            });
}

WebSocketService::~WebSocketService() {
    // Handlers are detached before the abort, so signals it raises do not reach an object that is
    // being destroyed.
    QObject::disconnect(&m_socket, nullptr, this, nullptr);
    m_socket.abort();
}

void WebSocketService::connectDesktopApp(const QString& code) {
    logLine(QStringLiteral("connect socket"));
    m_code = code;
    m_socket.open(m_url);
}

RoomMessageSender* WebSocketService::deleteRoom(const QString& code) const {
    return RoomMessageSender::send(m_url, deleteRoomMessage(code));
}

void WebSocketService::disconnect() {
    m_socket.close();
    logLine(QStringLiteral("Disconnecting WebSocket..."));
}

void WebSocketService::disconnectAndDispose() {
    constexpr int closeDeadlineMs = 5000;
    // Deleting at once would abort the socket before its close frame left.
    connect(&m_socket, &QWebSocket::disconnected, this, &QObject::deleteLater);
    // Both routes may fire; deleteLater on an object already queued for deletion still deletes it
    // only once.
    QTimer::singleShot(closeDeadlineMs, this, &QObject::deleteLater);
    // The state is read before disconnect(), because close() changes it; a socket that was never
    // open is deleted at once rather than waiting for the deadline.
    const bool open = m_socket.state() != QAbstractSocket::UnconnectedState;
    disconnect();
    if (!open)
        deleteLater();
}

QByteArray WebSocketService::roomMessage(const QString& action, const QString& code) {
    return OrderedJson()
        .add(QStringLiteral("status"), QStringLiteral("desktop connect"))
        .add(QStringLiteral("action"), action)
        .add(QStringLiteral("roomId"), code)
        .toJson();
}

QByteArray WebSocketService::createRoomMessage(const QString& code) {
    return roomMessage(QStringLiteral("create room"), code);
}

QByteArray WebSocketService::deleteRoomMessage(const QString& code) {
    return roomMessage(QStringLiteral("delete room"), code);
}

} // namespace kobalin
