/*
 * Receives parsed requests from Qt's HTTP server, copies each into an ApiRequest and answers it
 * with a Reply. An injected fault comes first, then a wait for media not yet made, otherwise
 * dispatch to the POST routes, the media reader or the pages handler. Media is made on
 * m_mediaPool, and the result is posted back to the event loop, where mediaProduced answers every
 * request waiting for that key. answer wraps dispatch with the body-size check and turns thrown
 * errors into JSON replies, and respond writes a Reply with its status, headers and exact
 * Content-Length.
 */
#include "HttpFrontend.h"

#include "GuardedTcpServer.h"
#include "media/MediaLibrary.h"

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

// Methods not listed become "OTHER", which dispatch answers with 405.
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
    : QAbstractHttpServer(parent), m_faults(std::move(faults)), m_maxBodyBytes(maxBodyBytes), m_media(media) {
    // Speech and encoding run in their own processes: more threads than cores only slow each file down.
    m_mediaPool.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
}

void HttpFrontend::routePost(const QString& path, Handler handler) {
    m_post.insert(path, std::move(handler));
}

void HttpFrontend::routePostPrefix(const QString& prefix, Handler handler) {
    m_postPrefixes.append({prefix, std::move(handler)});
}

void HttpFrontend::setPages(Handler handler) {
    m_pages = std::move(handler);
}

quint16 HttpFrontend::start(const QHostAddress& address, quint16 port, const QString& publicHost) {
    // Capturing by reference holds because serve calls the lambda before start returns.
    return serve(
        address, publicHost, [&](GuardedTcpServer& server) { return server.listen(address, port); },
        QStringLiteral("cannot listen on %1:%2").arg(address.toString()).arg(port));
}

quint16 HttpFrontend::adopt(int descriptor, const QHostAddress& address, const QString& publicHost) {
    return serve(
        address, publicHost, [descriptor](GuardedTcpServer& server) { return server.setSocketDescriptor(descriptor); },
        QStringLiteral("cannot serve the handed socket"));
}

quint16 HttpFrontend::serve(const QHostAddress& address, const QString& publicHost,
                            const std::function<bool(GuardedTcpServer&)>& open, const QString& failure) {
    // The server answers only for the address text and the public host. As a child of this object
    // it lives with the frontend; on failure it is deleted at once and 0 is returned.
    auto* server = new GuardedTcpServer(m_maxBodyBytes, {address.toString(), publicHost}, this);
    if (!open(*server)) {
        logLine(QStringLiteral("%1: %2").arg(failure, server->errorString()));
        delete server;
        return 0;
    }
    // bind connects the server to QAbstractHttpServer, so its connections reach handleRequest and
    // missingHandler.
    bind(server);
    m_server = server;
    return server->serverPort();
}

bool HttpFrontend::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    ApiRequest api;
    api.method = methodName(request.method());
    // The path is fully decoded, so "/media/a%20b" looks up the key "a b".
    api.path = request.url().path(QUrl::FullyDecoded);
    api.query = request.query();
    api.body = request.body();
    api.headers = request.headers();
    // A WebSocket upgrade (only the relay's GET / gets this far) is handed to the pairing relay: Qt upgrades the
    // connection only when this handler accepts the request and writes nothing.
    if (!api.header("Upgrade").isEmpty()) {
        return true;
    }

    // The fault is chosen before the media wait and before answer, so a fault also skips the
    // body-size check.
    if (const auto fault = m_faults.faultFor(api.path, api.header("X-Kobalin-Fault"))) {
        logLine(QStringLiteral("%1 %2 -> fault %3")
                    .arg(QString::fromLatin1(api.method), api.path, FaultPlan::faultText(*fault)));
        respondWithFault(request, socket, api, *fault);
        return true;
    }
    // Seven is the length of "/media/".
    const QString mediaKey = api.path.startsWith(QLatin1String("/media/")) ? api.path.mid(7) : QString();
    const bool reading = api.method == "GET" || api.method == "HEAD";
    // Only a known key whose file is not ready waits; an unknown key goes on to answer and gets
    // 404 from media().
    if (reading && !mediaKey.isEmpty() && m_media.contains(mediaKey) && !m_media.ready(mediaKey)) {
        std::vector<MediaWaiter>& waiters = m_mediaWaiters[mediaKey];
        waiters.push_back(
            MediaWaiter{api, socket, std::make_unique<QHttpServerResponder>(makeResponder(request, socket))});
        // Only the first waiter starts production; later requests for the same key join its list.
        if (waiters.size() == 1) {
            produceMedia(mediaKey);
        }
        return true;
    }
    // Everything else is answered at once on the event loop thread.
    QHttpServerResponder responder = makeResponder(request, socket);
    respond(responder, api, answer(api));
    return true;
}

void HttpFrontend::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    // An empty ApiRequest keeps respond from logging this reply.
    respond(responder, ApiRequest{}, Reply::error(404, QStringLiteral("not found")));
}

Reply HttpFrontend::answer(const ApiRequest& request) {
    // The body arrives whole here, so its real size is checked whatever the head declared.
    if (request.body.size() > m_maxBodyBytes) {
        return Reply::error(413, QStringLiteral("request body larger than %1 bytes").arg(m_maxBodyBytes));
    }
    // An ApiError keeps its own status; any other std::exception becomes 500 with its text.
    try {
        return dispatch(request);
    } catch (const ApiError& error) {
        return Reply::error(error.status(), error.message());
    } catch (const std::exception& error) {
        return Reply::error(500, QStringLiteral("internal error: %1").arg(QString::fromUtf8(error.what())));
    }
}

void HttpFrontend::produceMedia(const QString& key) {
    // materialize runs on a pool thread; only the key and the failure text are passed back.
    m_mediaPool.start([this, key] {
        std::optional<QString> failure;
        try {
            m_media.materialize(key);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        // Queued onto this object's thread, so m_mediaWaiters is only touched from the event loop.
        QMetaObject::invokeMethod(
            this, [this, key, failure] { mediaProduced(key, failure); }, Qt::QueuedConnection);
    });
}

void HttpFrontend::mediaProduced(const QString& key, const std::optional<QString>& failure) {
    const auto waiting = m_mediaWaiters.find(key);
    if (waiting == m_mediaWaiters.end()) {
        return;
    }
    // The list is moved out and the key erased before answering; after a failure the file is still
    // not ready, so the next request for it starts a new attempt.
    const std::vector<MediaWaiter> waiters = std::move(waiting->second);
    m_mediaWaiters.erase(waiting);
    for (const MediaWaiter& waiter : waiters) {
        // The QPointer turns null once the socket is deleted.
        if (!waiter.socket) { // the client went away while its file was made
            continue;
        }
        respond(*waiter.responder, waiter.request,
                failure ? Reply::error(500, QStringLiteral("internal error: %1").arg(*failure))
                        : answer(waiter.request));
    }
}

Reply HttpFrontend::dispatch(const ApiRequest& request) {
    // Media is matched before the POST routes, so a POST under "/media/" gets 405.
    if (request.path.startsWith(QLatin1String("/media/"))) {
        if (request.method != "GET" && request.method != "HEAD") {
            return Reply::error(405, QStringLiteral("media is read with GET"));
        }
        return media(request);
    }
    if (request.method == "POST") {
        // An exact path wins first, then prefixes in the order they were added; an earlier shorter
        // prefix hides a later longer one.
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
        // A GET or HEAD on a POST endpoint gets 405 with Allow: POST instead of going to the pages
        // handler.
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
    // Reached by other methods, or by GET and HEAD when no pages handler was set.
    return Reply::error(405, QStringLiteral("method not allowed"));
}

Reply HttpFrontend::media(const ApiRequest& request) {
    const QString key = request.path.mid(7); // after "/media/"
    if (!m_media.contains(key)) {
        return Reply::error(404, QStringLiteral("no media %1").arg(key));
    }
    // materialize gives the file's path; for a file made earlier by produceMedia it is read here.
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
    // first stays -1 for a Range that does not match, so any malformed Range ends in 416.
    qint64 first = -1;
    qint64 last = size - 1;
    if (match.hasMatch() && !(match.captured(1).isEmpty() && match.captured(2).isEmpty())) {
        if (match.captured(1).isEmpty()) {
            // With size 1000, "bytes=-100" gives 900 to 999 and "bytes=-5000" gives 0 to 999.
            first = std::max<qint64>(0, size - match.captured(2).toLongLong());
        } else {
            first = match.captured(1).toLongLong();
            if (!match.captured(2).isEmpty()) {
                // "bytes=0-5000" is clamped to 0 to 999 on a 1000-byte file.
                last = std::min(last, match.captured(2).toLongLong());
            }
        }
    }
    // "bytes=1000-" on a 1000-byte file, or "bytes=-0", puts first at or past the end and is
    // refused.
    if (first < 0 || first >= size || last < first) {
        Reply unsatisfiable =
            Reply::error(416, QStringLiteral("range %1 not satisfiable").arg(QString::fromLatin1(range)));
        unsatisfiable.headers.append(qMakePair(QByteArray("Content-Range"), "bytes */" + QByteArray::number(size)));
        return unsatisfiable;
    }
    file.seek(first);
    // 900 to 999 reads last - first + 1 = 100 bytes.
    reply.body = file.read(last - first + 1);
    reply.status = 206;
    reply.headers.append(qMakePair(QByteArray("Content-Range"), "bytes " + QByteArray::number(first) + '-' +
                                                                    QByteArray::number(last) + '/' +
                                                                    QByteArray::number(size)));
    return reply;
}

void HttpFrontend::respond(QHttpServerResponder& responder, const ApiRequest& request, const Reply& reply) {
    // Replies with an empty method, such as missingHandler's and the fault replies, are not logged
    // here.
    if (!request.method.isEmpty()) {
        logLine(QStringLiteral("%1 %2 -> %3").arg(QString::fromLatin1(request.method), request.path).arg(reply.status));
    }
    responder.writeStatusLine(static_cast<Status>(reply.status));
    responder.writeHeader("Content-Type", reply.contentType);
    for (const auto& [name, value] : reply.headers) {
        responder.writeHeader(name, value);
    }
    // Content-Length is the body size for HEAD as well, so HEAD reports the length a GET would
    // send while writing no body.
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeBody(request.method == "HEAD" ? QByteArray() : reply.body);
}

void HttpFrontend::respondWithFault(const QHttpServerRequest& request, QTcpSocket* socket, const ApiRequest& api,
                                    Fault fault) {
    switch (fault.kind) {
    case FaultKind::Status: {
        QHttpServerResponder responder = makeResponder(request, socket);
        // An empty ApiRequest avoids a second log line; handleRequest already logged the fault.
        respond(responder, ApiRequest{},
                Reply::error(fault.status, QStringLiteral("fault injected: %1").arg(fault.status)));
        return;
    }
    case FaultKind::MalformedJson: {
        QHttpServerResponder responder = makeResponder(request, socket);
        // The body stops inside an open array, so it cannot parse as JSON.
        respond(responder, ApiRequest{}, Reply::json(R"([{"user":"00112233445566778899aabbccddeeff","data":["AAAA")"));
        return;
    }
    case FaultKind::Truncated: {
        // The head promises more bytes than are sent; then the connection closes.
        const QByteArray body = R"([{"user":"00112233445566778899aabbccddeeff","data":[]}])";
        QHttpServerResponder responder = makeResponder(request, socket);
        responder.writeStatusLine(Status::Ok);
        responder.writeHeader("Content-Type", "application/json");
        // The head declares twice the body's size, but only half the body is written: a 20-byte
        // body declares 40 and sends 10.
        responder.writeHeader("Content-Length", QByteArray::number(body.size() * 2));
        responder.writeBody(body.left(body.size() / 2));
        // Flushing first lets the partial bytes leave before the connection closes.
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    // No responder is made and nothing is written.
    case FaultKind::Hang:
        // No answer at all: the connection stays open until the client gives up.
        return;
    case FaultKind::Lost: {
        // The request is served (a save is stored), then its answer is lost with the connection.
        const Reply served = answer(api);
        logLine(QStringLiteral("%1 %2 -> %3, answer dropped")
                    .arg(QString::fromLatin1(api.method), api.path)
                    .arg(served.status));
        socket->disconnectFromHost();
        return;
    }
    }
}

} // namespace kobalin::service
