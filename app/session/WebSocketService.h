// The pairing socket: the connection that waits in a room for the phone to send the user, and the one-off
// connections that delete a room. Messages are compact JSON texts, one per text frame.
#pragma once

#include <QObject>
#include <QUrl>
#include <QWebSocket>

namespace kobalin {

class RoomMessageSender;

class WebSocketService : public QObject {
    Q_OBJECT
public:
    explicit WebSocketService(QUrl socketUrl, QObject* parent = nullptr);
    ~WebSocketService() override;

    // Logs "connect socket", opens the pairing connection and, once open, sends create room for `code`.
    // Every text message received on it is reported by messageReceived.
    void connectDesktopApp(const QString& code);
    // Sends delete room for `code` on a connection of its own, closed once the message has been sent.
    RoomMessageSender* deleteRoom(const QString& code) const;
    // Closes the pairing connection and logs "Disconnecting WebSocket...".
    void disconnect();
    // disconnect(), then deletes the service once the close handshake is over (or after a few seconds).
    void disconnectAndDispose();

    const QString& code() const { return m_code; }
    const QUrl& socketUrl() const { return m_url; }

    // {"status":"desktop connect","action":<action>,"roomId":<code>}
    static QByteArray roomMessage(const QString& action, const QString& code);
    static QByteArray createRoomMessage(const QString& code);
    static QByteArray deleteRoomMessage(const QString& code);

signals:
    void messageReceived(const QString& message);

private:
    QUrl m_url;
    QString m_code;
    QWebSocket m_socket;
};

} // namespace kobalin
