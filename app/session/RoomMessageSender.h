// Sends one message on a pairing-socket connection of its own: opens it, sends the message, closes it, then
// reports finished() and deletes itself. A connection that fails, or that is not done within a few seconds,
// finishes too; the failure goes to the log only.
#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

namespace kobalin {

class RoomMessageSender : public QObject {
    Q_OBJECT
public:
    // Starts at once; the sender lives until it has finished.
    static RoomMessageSender* send(const QUrl& url, const QByteArray& message);

signals:
    // `sent` is true when the message was handed to the connection before it closed.
    void finished(bool sent);

private:
    RoomMessageSender(const QUrl& url, QByteArray message);
    void onConnected();
    void finish();

    QWebSocket m_socket;
    QTimer m_deadline;
    QByteArray m_message;
    bool m_sent = false;
    bool m_finished = false;
};

} // namespace kobalin
