// The HTTP side of the service on one port: JSON endpoints (POST), web pages (GET), media with byte ranges,
// the pairing relay's WebSocket upgrade (handled by the relay), chosen faults and the body-size limit. Request
// heads are checked before this sees them (GuardedTcpServer).
//
// A media file that does not exist yet is made on a bounded pool of threads while the event loop goes on
// serving; each request for it is answered as soon as its file is ready, in the order files become ready.
#pragma once

#include "ApiRequest.h"
#include "FaultPlan.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QHostAddress>
#include <QHttpServerResponder>
#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kobalin::service {

class GuardedTcpServer;
class MediaLibrary;

class HttpFrontend : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<Reply(const ApiRequest&)>;

    HttpFrontend(FaultPlan faults, qint64 maxBodyBytes, MediaLibrary& media, QObject* parent = nullptr);

    void routePost(const QString& path, Handler handler);
    void routePostPrefix(const QString& prefix, Handler handler); // the rest of the path is for the handler
    void setPages(Handler handler);                               // GET and HEAD outside /media/

    // Listens on address:port (0 for any free port); returns the port, or 0 on failure. Requests must name the
    // address, or `publicHost`, in their Host header.
    quint16 start(const QHostAddress& address, quint16 port, const QString& publicHost);
    // Serves a socket that already listens on `address` (handed over by the service manager); returns its port,
    // or 0.
    quint16 adopt(int descriptor, const QHostAddress& address, const QString& publicHost);
    // The listening server once start() or adopt() succeeded.
    GuardedTcpServer* server() const { return m_server; }
    // How many media files are made at once, each on a thread of its own.
    int mediaThreads() const { return m_mediaPool.maxThreadCount(); }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    // A request waiting for its media file.
    struct MediaWaiter {
        ApiRequest request;
        QPointer<QTcpSocket> socket;
        std::unique_ptr<QHttpServerResponder> responder;
    };

    // Opens a server answering for `address` and `publicHost` with `open` (listen, or take a listening socket) and
    // serves it; returns its port, or 0 after logging `failure` with the reason.
    quint16 serve(const QHostAddress& address, const QString& publicHost,
                  const std::function<bool(GuardedTcpServer&)>& open, const QString& failure);
    Reply dispatch(const ApiRequest& request);
    Reply answer(const ApiRequest& request); // dispatch with the body limit, failures turned into replies
    // Starts making the media file `key` on the pool; the waiters of `key` are answered when it is done.
    void produceMedia(const QString& key);
    void mediaProduced(const QString& key, const std::optional<QString>& failure);
    Reply media(const ApiRequest& request);
    static void respond(QHttpServerResponder& responder, const ApiRequest& request, const Reply& reply);
    void respondWithFault(const QHttpServerRequest& request, QTcpSocket* socket, const ApiRequest& api, Fault fault);

    FaultPlan m_faults;
    qint64 m_maxBodyBytes;
    MediaLibrary& m_media;
    QHash<QString, Handler> m_post;
    QList<QPair<QString, Handler>> m_postPrefixes;
    Handler m_pages;
    GuardedTcpServer* m_server = nullptr;
    std::unordered_map<QString, std::vector<MediaWaiter>> m_mediaWaiters; // by media key, while it is made
    QThreadPool m_mediaPool;                                              // last: waits for its threads first
};

// A handler that calls a member function of an API object, for registering its routes.
template <typename Api> HttpFrontend::Handler memberHandler(Api* api, Reply (Api::*method)(const ApiRequest&)) {
    return [api, method](const ApiRequest& request) { return (api->*method)(request); };
}

} // namespace kobalin::service
