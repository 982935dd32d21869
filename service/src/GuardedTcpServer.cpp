#include "GuardedTcpServer.h"

#include "ApiRequest.h"

#include <QTcpSocket>

#include <memory>

namespace kobalin::service {

namespace {

constexpr qsizetype maxHeadBytes = 64 * 1024;

// Follows the requests of one connection chunk by chunk: the head (up to the blank line), then the body of the
// declared length. It only peeks, so the HTTP server still reads every byte itself.
struct ConnectionWatch {
    QByteArray head;
    qint64 bodyLeft = 0;
    bool chunked = false;
    qint64 chunkedSeen = 0;
    bool stopped = false;
    bool upgraded = false; // the connection became a WebSocket: no more HTTP to watch
};

void reject(QTcpSocket* socket, ConnectionWatch& watch, int status, const QString& message) {
    watch.stopped = true;
    const QByteArray body = Reply::error(status, message).body;
    const QByteArray reason = status == 413 ? "Payload Too Large" : "Request Header Fields Too Large";
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
                  "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->readAll(); // nothing of this request reaches the HTTP server
    socket->disconnectFromHost();
}

} // namespace

GuardedTcpServer::GuardedTcpServer(qint64 maxBodyBytes, QObject* parent)
    : QTcpServer(parent), m_maxBodyBytes(maxBodyBytes) {}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    auto watch = std::make_shared<ConnectionWatch>();
    const qint64 limit = m_maxBodyBytes;
    // Connected before the HTTP server connects its own reader, so this runs first on every chunk. The server
    // drops all readyRead connections when a connection becomes a WebSocket, which ends the watch there.
    connect(socket, &QTcpSocket::readyRead, socket, [socket, watch, limit] {
        if (watch->upgraded) {
            return;
        }
        if (watch->stopped) {
            socket->readAll();
            return;
        }
        QByteArray chunk = socket->peek(socket->bytesAvailable());
        while (!chunk.isEmpty() && !watch->stopped) {
            if (watch->bodyLeft > 0) {
                const qint64 take = std::min<qint64>(watch->bodyLeft, chunk.size());
                watch->bodyLeft -= take;
                chunk.remove(0, take);
                continue;
            }
            if (watch->chunked) {
                watch->chunkedSeen += chunk.size();
                if (watch->chunkedSeen > limit) {
                    reject(socket, *watch, 413, QStringLiteral("request body larger than %1 bytes").arg(limit));
                }
                return; // the end of a chunked body is not tracked; such a connection is watched by size only
            }
            watch->head.append(chunk);
            chunk.clear();
            const qsizetype end = watch->head.indexOf("\r\n\r\n");
            if (end < 0) {
                if (watch->head.size() > maxHeadBytes) {
                    reject(socket, *watch, 431, QStringLiteral("request head too large"));
                }
                return;
            }
            const QByteArray head = watch->head.left(end).toLower();
            chunk = watch->head.mid(end + 4);
            watch->head.clear();
            qint64 length = 0;
            for (const QByteArray& line : head.split('\n')) {
                if (line.startsWith("content-length:")) {
                    length = line.mid(15).trimmed().toLongLong();
                } else if (line.startsWith("transfer-encoding:") && line.contains("chunked")) {
                    watch->chunked = true;
                } else if (line.startsWith("upgrade:") && line.contains("websocket")) {
                    watch->upgraded = true;
                }
            }
            if (watch->upgraded) {
                return;
            }
            if (length > limit) {
                reject(socket, *watch, 413, QStringLiteral("request body larger than %1 bytes").arg(limit));
                return;
            }
            watch->bodyLeft = length;
        }
    });
    addPendingConnection(socket);
}

} // namespace kobalin::service
