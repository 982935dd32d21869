#include "HttpFrontend.h"

#include "GuardedTcpServer.h"
#include "media/MediaLibrary.h"

#include <QEventLoop>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTextStream>
#include <QThread>

#include <exception>
#include <memory>

namespace kobalin::service {

namespace {

using Status = QHttpServerResponder::StatusCode;

QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "OTHER";
    }
}

void logLine(const QString& line) {
    QTextStream(stdout) << line << Qt::endl;
}

} // namespace

HttpFrontend::HttpFrontend(FaultPlan faults, qint64 maxBodyBytes, MediaLibrary& media, QObject* parent)
    : QAbstractHttpServer(parent), m_faults(std::move(faults)), m_maxBodyBytes(maxBodyBytes), m_media(media) {}

void HttpFrontend::routePost(const QString& path, Handler handler) {
    m_post.insert(path, std::move(handler));
}

void HttpFrontend::routePostPrefix(const QString& prefix, Handler handler) {
    m_postPrefixes.append({prefix, std::move(handler)});
}

void HttpFrontend::setPages(Handler handler) {
    m_pages = std::move(handler);
}

quint16 HttpFrontend::start(const QHostAddress& address, quint16 port) {
    auto* server = new GuardedTcpServer(m_maxBodyBytes, this);
    if (!server->listen(address, port)) {
        logLine(
            QStringLiteral("cannot listen on %1:%2: %3").arg(address.toString()).arg(port).arg(server->errorString()));
        delete server;
        return 0;
    }
    bind(server);
    return server->serverPort();
}

bool HttpFrontend::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    ApiRequest api;
    api.method = methodName(request.method());
    api.path = request.url().path(QUrl::FullyDecoded);
    api.query = request.query();
    api.body = request.body();
    api.headers = request.headers();
    const bool head = api.method == "HEAD";
    // A WebSocket upgrade is handed to the pairing relay: Qt upgrades the connection only when this handler
    // accepts the request and writes nothing.
    if (api.header("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
        return true;
    }

    if (const auto fault = m_faults.faultFor(api.path, api.header("X-Kobalin-Fault"))) {
        logLine(QStringLiteral("%1 %2 -> fault %3")
                    .arg(QString::fromLatin1(api.method), api.path, FaultPlan::kindText(*fault)));
        respondWithFault(request, socket, *fault);
        return true;
    }
    Reply reply;
    if (api.path.startsWith(QLatin1String("/media/"))) {
        const QPointer<QTcpSocket> connection(socket);
        const std::optional<QString> failure = produceMedia(api.path.mid(7));
        if (!connection) { // the client went away while its file was made
            return true;
        }
        if (failure) {
            reply = Reply::error(500, QStringLiteral("internal error: %1").arg(*failure));
            logLine(QStringLiteral("%1 %2 -> %3").arg(QString::fromLatin1(api.method), api.path).arg(reply.status));
            respond(request, socket, reply, head);
            return true;
        }
    }
    if (api.body.size() > m_maxBodyBytes) {
        reply = Reply::error(413, QStringLiteral("request body larger than %1 bytes").arg(m_maxBodyBytes));
    } else {
        try {
            reply = dispatch(api);
        } catch (const ApiError& error) {
            reply = Reply::error(error.status(), error.message());
        } catch (const std::exception& error) {
            reply = Reply::error(500, QStringLiteral("internal error: %1").arg(QString::fromUtf8(error.what())));
        }
    }
    logLine(QStringLiteral("%1 %2 -> %3").arg(QString::fromLatin1(api.method), api.path).arg(reply.status));
    respond(request, socket, reply, head);
    return true;
}

void HttpFrontend::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    respond(request, socket, Reply::error(404, QStringLiteral("not found")), false);
}

Reply HttpFrontend::dispatch(const ApiRequest& request) {
    if (request.path.startsWith(QLatin1String("/media/"))) {
        if (request.method != "GET" && request.method != "HEAD") {
            return Reply::error(405, QStringLiteral("media is read with GET"));
        }
        return media(request);
    }
    if (request.method == "POST") {
        if (const auto handler = m_post.constFind(request.path); handler != m_post.constEnd()) {
            return (*handler)(request);
        }
        for (const auto& [prefix, handler] : m_postPrefixes) {
            if (request.path.startsWith(prefix)) {
                return handler(request);
            }
        }
        return Reply::error(404, QStringLiteral("no endpoint %1").arg(request.path));
    }
    if (request.method == "GET" || request.method == "HEAD") {
        const bool isEndpoint = m_post.contains(request.path) ||
                                std::any_of(m_postPrefixes.cbegin(), m_postPrefixes.cend(),
                                            [&](const auto& entry) { return request.path.startsWith(entry.first); });
        if (isEndpoint) {
            Reply reply = Reply::error(405, QStringLiteral("%1 takes POST with a JSON body").arg(request.path));
            reply.headers.append(qMakePair(QByteArray("Allow"), QByteArray("POST")));
            return reply;
        }
        if (m_pages) {
            return m_pages(request);
        }
    }
    return Reply::error(405, QStringLiteral("method not allowed"));
}

std::optional<QString> HttpFrontend::produceMedia(const QString& key) {
    if (!m_media.contains(key) || m_media.ready(key)) {
        return std::nullopt;
    }
    // A Listening programme is spoken and encoded in most of a minute: the whole service must not stop answering
    // meanwhile, so the file is made on its own thread while this one goes on serving in a local event loop.
    std::optional<QString> failure;
    std::unique_ptr<QThread> worker(QThread::create([this, &key, &failure] {
        try {
            m_media.materialize(key);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
    }));
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    return failure;
}

Reply HttpFrontend::media(const ApiRequest& request) {
    const QString key = request.path.mid(7); // after "/media/"
    if (!m_media.contains(key)) {
        return Reply::error(404, QStringLiteral("no media %1").arg(key));
    }
    QFile file(m_media.materialize(key));
    if (!file.open(QIODevice::ReadOnly)) {
        return Reply::error(500, QStringLiteral("cannot read media %1").arg(key));
    }
    const qint64 size = file.size();
    Reply reply;
    reply.contentType = MediaLibrary::mimeType(key);
    reply.headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
    reply.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("public, max-age=3600")));
    const QByteArray range = request.header("Range").trimmed();
    if (range.isEmpty()) {
        reply.body = file.readAll();
        return reply;
    }
    // One range of bytes: "bytes=first-last", "bytes=first-" or "bytes=-suffix".
    static const QRegularExpression form(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(range));
    qint64 first = -1;
    qint64 last = size - 1;
    if (match.hasMatch() && !(match.captured(1).isEmpty() && match.captured(2).isEmpty())) {
        if (match.captured(1).isEmpty()) {
            first = std::max<qint64>(0, size - match.captured(2).toLongLong());
        } else {
            first = match.captured(1).toLongLong();
            if (!match.captured(2).isEmpty()) {
                last = std::min(last, match.captured(2).toLongLong());
            }
        }
    }
    if (first < 0 || first >= size || last < first) {
        Reply unsatisfiable =
            Reply::error(416, QStringLiteral("range %1 not satisfiable").arg(QString::fromLatin1(range)));
        unsatisfiable.headers.append(qMakePair(QByteArray("Content-Range"), "bytes */" + QByteArray::number(size)));
        return unsatisfiable;
    }
    file.seek(first);
    reply.body = file.read(last - first + 1);
    reply.status = 206;
    reply.headers.append(qMakePair(QByteArray("Content-Range"), "bytes " + QByteArray::number(first) + '-' +
                                                                    QByteArray::number(last) + '/' +
                                                                    QByteArray::number(size)));
    return reply;
}

void HttpFrontend::respond(const QHttpServerRequest& request, QTcpSocket* socket, const Reply& reply, bool head) {
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<Status>(reply.status));
    responder.writeHeader("Content-Type", reply.contentType);
    for (const auto& [name, value] : reply.headers) {
        responder.writeHeader(name, value);
    }
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeBody(head ? QByteArray() : reply.body);
}

void HttpFrontend::respondWithFault(const QHttpServerRequest& request, QTcpSocket* socket, FaultKind fault) {
    switch (fault) {
    case FaultKind::ServerError:
        respond(request, socket, Reply::error(500, QStringLiteral("fault injected: 500")), false);
        return;
    case FaultKind::MalformedJson: {
        Reply reply = Reply::json(R"([{"user":"00112233445566778899aabbccddeeff","data":["AAAA")");
        respond(request, socket, reply, false);
        return;
    }
    case FaultKind::Truncated: {
        // The head promises more bytes than are sent; then the connection closes.
        const QByteArray body = R"([{"user":"00112233445566778899aabbccddeeff","data":[]}])";
        QHttpServerResponder responder = makeResponder(request, socket);
        responder.writeStatusLine(Status::Ok);
        responder.writeHeader("Content-Type", "application/json");
        responder.writeHeader("Content-Length", QByteArray::number(body.size() * 2));
        responder.writeBody(body.left(body.size() / 2));
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    case FaultKind::Hang:
        // No answer at all: the connection stays open until the client gives up.
        return;
    }
}

} // namespace kobalin::service
