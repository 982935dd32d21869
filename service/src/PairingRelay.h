// The pairing relay: desktops open a WebSocket at the base address and create a room named by their pairing
// code; a phone (the `pair` command, the POST /pair endpoint, or --auto-pair) sends a user to the room and the
// relay forwards {"user": {"user", "userName", "userImage"}} to every desktop in it.
#pragma once

#include "ApiRequest.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWebSocket>

namespace kobalin::service {

class HttpFrontend;

struct PairedUser {
    QString id, name, image;
};

class PairingRelay : public QObject {
    Q_OBJECT
public:
    PairingRelay(HttpFrontend& frontend, int autoPairDelayMs, PairedUser demoUser, QObject* parent = nullptr);

    // Forwards the user to the room's desktops; returns how many received it (0: no such room).
    int relay(const QString& roomId, const PairedUser& user);
    int roomCount() const { return static_cast<int>(m_rooms.size()); }

private:
    void accept();
    void onMessage(QWebSocket* socket, const QString& message);
    void forget(QWebSocket* socket);
    Reply pairOverHttp(const ApiRequest& request);

    HttpFrontend& m_frontend;
    int m_autoPairDelayMs; // < 0: no automatic pairing
    PairedUser m_demoUser;
    QHash<QString, QList<QPointer<QWebSocket>>> m_rooms;
};

} // namespace kobalin::service
