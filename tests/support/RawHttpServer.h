// A loopback HTTP server written on a raw socket, so tests can see the exact request bytes and answer with
// any status, header or broken body, or not at all.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace kobalin::test {

struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    QList<QPair<QByteArray, QByteArray>> headers; // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray& lowerName) const;
};

class RawHttpServer : public QObject {
    Q_OBJECT
public:
    RawHttpServer();
    QUrl url(const QString& path = QString()) const;

    // What the next requests are answered with; withhold() leaves them unanswered until answerPending().
    void respond(int status, QByteArray body, QByteArray contentType = "application/json");
    void withhold() { m_withhold = true; }
    void answerPending();
    // The next answers promise twice the bytes of their body, send the body and close the connection.
    void breakOff() { m_breakOff = true; }
    // Answers only the request received last among those withheld; the others stay withheld.
    void answerLatest();
    // How many withheld requests still have their connection open (a client that gives up closes it).
    int withheldOpen() const;

    QList<RecordedRequest> requests;

signals:
    void requestReceived();

private:
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_pending;
    bool m_withhold = false;
    bool m_breakOff = false;
    int m_status = 200;
    QByteArray m_body = "{}";
    QByteArray m_contentType = "application/json";
};

} // namespace kobalin::test
