// The HTTP side of the service on one port: JSON endpoints (POST), web pages (GET), media with byte ranges,
// the pairing relay's WebSocket upgrade (handled by the relay), chosen faults and the body-size limit.
#pragma once

#include "ApiRequest.h"
#include "FaultPlan.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QHostAddress>

#include <functional>
#include <optional>

namespace kobalin::service {

class MediaLibrary;

class HttpFrontend : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<Reply(const ApiRequest&)>;

    HttpFrontend(FaultPlan faults, qint64 maxBodyBytes, MediaLibrary& media, QObject* parent = nullptr);

    void routePost(const QString& path, Handler handler);
    void routePostPrefix(const QString& prefix, Handler handler); // the rest of the path is for the handler
    void setPages(Handler handler);                               // GET and HEAD outside /media/

    // Listens on address:port (0 for any free port); returns the port, or 0 on failure.
    quint16 start(const QHostAddress& address, quint16 port);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Reply dispatch(const ApiRequest& request);
    // Produces a media file that does not exist yet on a worker thread, serving other requests meanwhile.
    // Returns the production's failure, if any.
    std::optional<QString> produceMedia(const QString& key);
    Reply media(const ApiRequest& request);
    void respond(const QHttpServerRequest& request, QTcpSocket* socket, const Reply& reply, bool head);
    void respondWithFault(const QHttpServerRequest& request, QTcpSocket* socket, FaultKind fault);

    FaultPlan m_faults;
    qint64 m_maxBodyBytes;
    MediaLibrary& m_media;
    QHash<QString, Handler> m_post;
    QList<QPair<QString, Handler>> m_postPrefixes;
    Handler m_pages;
};

// A handler that calls a member function of an API object, for registering its routes.
template <typename Api> HttpFrontend::Handler memberHandler(Api* api, Reply (Api::*method)(const ApiRequest&)) {
    return [api, method](const ApiRequest& request) { return (api->*method)(request); };
}

} // namespace kobalin::service
