/*
 * Attaches to each accepted socket a readyRead watcher that peeks at raw bytes ahead of the HTTP
 * server, parses each request head and either lets the request pass or writes a JSON refusal and
 * closes the connection. ConnectionWatch carries the parse state across chunks: head bytes not yet
 * complete, body bytes still to skip, and whether the connection went chunked, was stopped or was
 * upgraded. refusalOf applies its rules in a fixed order, so a request breaking several gets the
 * first refusal. The server also counts open connections and signals every change.
 */
#include "GuardedTcpServer.h"

#include "ApiRequest.h"

#include <QTcpSocket>
#include <QTextStream>

#include <memory>
#include <optional>

namespace kobalin::service {

namespace {

// A head that grows past this without its blank line is refused with 431.
constexpr qsizetype maxHeadBytes = 64 * 1024;

// Follows the requests of one connection chunk by chunk: the head (up to the blank line), then the body of the
// declared length. It only peeks, so the HTTP server still reads every byte itself.
struct ConnectionWatch {
    QByteArray head;
    qint64 bodyLeft = 0;
    bool chunked = false;
    // Counts every byte after a chunked head, chunk-size lines included, against the body limit.
    qint64 chunkedSeen = 0;
    bool stopped = false;
    bool upgraded = false; // the connection became the relay's WebSocket: no more HTTP to watch
};

struct Refusal {
    int status;
    QString message;
};

// Only 400, 403, 413, 415 and 431 are passed in, so the default arm serves 431.
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 413:
        return "Payload Too Large";
    case 415:
        return "Unsupported Media Type";
    default:
        return "Request Header Fields Too Large";
    }
}

void reject(QTcpSocket* socket, ConnectionWatch& watch, const Refusal& refusal, const QByteArray& requestLine) {
    watch.stopped = true;
    // Reusing Reply::error gives refusals the same JSON body as the service's other errors.
    const QByteArray body = Reply::error(refusal.status, refusal.message).body;
    socket->write("HTTP/1.1 " + QByteArray::number(refusal.status) + ' ' + reasonPhrase(refusal.status) +
                  "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->readAll(); // nothing of this request reaches the HTTP server
    socket->disconnectFromHost();
    QTextStream(stdout) << QString::fromLatin1(requestLine.left(200)) << " -> " << refusal.status << " ("
                        << refusal.message << ')' << Qt::endl;
}

// The host name of a Host header value: without the port, an IPv6 address without its brackets; lower case.
QString hostName(const QByteArray& value) {
    // "[::1]:8080" gives "::1" and "Example.org:80" gives "example.org"; an unbracketed "::1" has
    // more than one colon, so it is returned whole.
    QString host = QString::fromLatin1(value.trimmed()).toLower();
    if (host.startsWith(QLatin1Char('['))) {
        return host.mid(1, host.indexOf(QLatin1Char(']')) - 1);
    }
    const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
    return colon >= 0 && host.indexOf(QLatin1Char(':')) == colon ? host.left(colon) : host;
}

// Splits a comma list and trims each item: "keep-alive, upgrade" contains "upgrade". The caller
// lower-cases the list first.
bool hasToken(const QByteArray& list, const QByteArray& token) {
    for (const QByteArray& item : list.split(',')) {
        if (item.trimmed() == token) {
            return true;
        }
    }
    return false;
}

// One request head as the guard needs it; header names and values in lower case.
struct Head {
    QByteArray method;
    QByteArray path; // the request target without its query
    QByteArray requestLine;
    QList<QPair<QByteArray, QByteArray>> headers;

    // Only header names are lower-cased here; callers lower-case values where they compare them.
    // Lines without a colon, or starting with one, are skipped.
    static Head parse(const QByteArray& text) {
        Head head;
        const QList<QByteArray> lines = text.split('\n');
        head.requestLine = lines.value(0).trimmed();
        const QList<QByteArray> parts = head.requestLine.split(' ');
        head.method = parts.value(0).toUpper();
        // "/a/b?x=1" gives "/a/b"; a request line without a target gives an empty path.
        head.path = parts.value(1).split('?').value(0);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0) {
                head.headers.append({lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed()});
            }
        }
        return head;
    }
    QByteArrayList values(const QByteArray& name) const {
        QByteArrayList found;
        for (const auto& [key, value] : headers) {
            if (key == name) {
                found.append(value);
            }
        }
        return found;
    }
    // The first value of the header, or an empty array when it is absent.
    QByteArray value(const QByteArray& name) const { return values(name).value(0); }
};

// Rules are checked in this order: repeated Content-Length, Host count, Host name, Upgrade, then
// POST content type.
std::optional<Refusal> refusalOf(const Head& head, const QStringList& hosts) {
    if (head.values("content-length").size() > 1) {
        return Refusal{400, QStringLiteral("a request has at most one Content-Length header")};
    }
    const QByteArrayList host = head.values("host");
    if (host.size() != 1) {
        return Refusal{400, QStringLiteral("a request has one Host header")};
    }
    // The list holds the bound address text and the public host; the port was stripped by
    // hostName.
    if (!hosts.contains(hostName(host.first()), Qt::CaseInsensitive)) {
        return Refusal{403, QStringLiteral("this service does not answer for the host \"%1\"")
                                .arg(QString::fromLatin1(host.first().left(100)))};
    }
    if (!head.value("upgrade").isEmpty()) {
        // Only a GET of "/" asking for websocket, with "upgrade" among the Connection tokens,
        // passes; any other Upgrade value is refused.
        const bool relay = head.method == "GET" && head.path == "/" && head.value("upgrade").toLower() == "websocket" &&
                           hasToken(head.value("connection").toLower(), "upgrade");
        if (!relay) {
            return Refusal{400, QStringLiteral("an Upgrade is accepted only on the pairing relay's GET /")};
        }
    }
    if (head.method == "POST" &&
        head.value("content-type").split(';').value(0).trimmed().toLower() != "application/json") {
        return Refusal{415, QStringLiteral("a POST carries Content-Type: application/json")};
    }
    return std::nullopt;
}

} // namespace

GuardedTcpServer::GuardedTcpServer(qint64 maxBodyBytes, QStringList hosts, QObject* parent)
    : QTcpServer(parent), m_maxBodyBytes(maxBodyBytes), m_hosts(std::move(hosts)) {}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    // A descriptor that cannot be taken is dropped before it is counted or signalled.
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    ++m_open;
    emit openConnectionsChanged(m_open);
    // A socket can both disconnect and be destroyed; this shared flag lets only the first of the
    // two lower the count.
    auto ended = std::make_shared<bool>(false);
    auto closed = [this, ended] {
        if (!*ended) {
            *ended = true;
            --m_open;
            emit openConnectionsChanged(m_open);
        }
    };
    connect(socket, &QTcpSocket::disconnected, this, closed);
    connect(socket, &QObject::destroyed, this, closed);
    // The shared watch lives as long as the readyRead lambda that captures it, so parse state
    // survives from one chunk to the next.
    auto watch = std::make_shared<ConnectionWatch>();
    // Copies taken here let the lambda work without reading the server's members.
    const qint64 limit = m_maxBodyBytes;
    const QStringList hosts = m_hosts;
    // Connected before the HTTP server connects its own reader, so this runs first on every chunk. The server
    // drops all readyRead connections when a connection becomes a WebSocket, which ends the watch there.
    connect(socket, &QTcpSocket::readyRead, socket, [socket, watch, limit, hosts] {
        if (watch->upgraded) {
            return;
        }
        if (watch->stopped) {
            // After a refusal, later bytes are drained so that none reach the HTTP server.
            socket->readAll();
            return;
        }
        // peek leaves the bytes in the socket for the HTTP server's reader, which runs after this
        // one.
        QByteArray chunk = socket->peek(socket->bytesAvailable());
        while (!chunk.isEmpty() && !watch->stopped) {
            if (watch->bodyLeft > 0) {
                // Skips the declared body: with 10 bytes left and a 25-byte chunk, 10 are skipped
                // and the other 15 are read as the next request's head.
                const qint64 take = std::min<qint64>(watch->bodyLeft, chunk.size());
                watch->bodyLeft -= take;
                chunk.remove(0, take);
                continue;
            }
            if (watch->chunked) {
                watch->chunkedSeen += chunk.size();
                if (watch->chunkedSeen > limit) {
                    reject(socket, *watch, Refusal{413, QStringLiteral("request body larger than %1 bytes").arg(limit)},
                           {});
                }
                return; // the end of a chunked body is not tracked; such a connection is watched by size only
            }
            // The head is searched whole each time, so a blank line split across two chunks is
            // still found.
            watch->head.append(chunk);
            chunk.clear();
            const qsizetype end = watch->head.indexOf("\r\n\r\n");
            if (end < 0) {
                if (watch->head.size() > maxHeadBytes) {
                    reject(socket, *watch, Refusal{431, QStringLiteral("request head too large")}, {});
                }
                return;
            }
            const Head head = Head::parse(watch->head.left(end));
            // Bytes after the four-byte separator are body or a pipelined request and are handled
            // by the next round of the loop.
            chunk = watch->head.mid(end + 4);
            watch->head.clear();
            if (const std::optional<Refusal> refusal = refusalOf(head, hosts)) {
                reject(socket, *watch, *refusal, head.requestLine);
                return;
            }
            // The watch ends here; bytes after an accepted upgrade are no longer HTTP.
            if (!head.value("upgrade").isEmpty()) {
                watch->upgraded = true;
                return;
            }
            watch->chunked = head.value("transfer-encoding").toLower().contains("chunked");
            // A missing or non-numeric Content-Length reads as 0, so no body bytes are skipped for
            // such a request.
            const qint64 length = head.value("content-length").toLongLong();
            if (length > limit) {
                reject(socket, *watch, Refusal{413, QStringLiteral("request body larger than %1 bytes").arg(limit)},
                       head.requestLine);
                return;
            }
            watch->bodyLeft = length;
        }
    });
    // Queues the socket for nextPendingConnection, where the HTTP server picks it up.
    addPendingConnection(socket);
}

} // namespace kobalin::service
