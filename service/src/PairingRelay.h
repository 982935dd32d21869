// The pairing relay: a desktop opens a WebSocket at the base address and creates a room named by its pairing
// code; a phone (the `pair` command, the POST /pair endpoint, or --auto-pair) sends a user to the room and the
// relay forwards {"user": {"user", "userName", "userImage"}} to the room's desktop, noting the delivery so that
// the user may sign in (RecentPairings).
//
// The connection that creates a room owns it: no other connection can create the same code (and so receive its
// user) or delete it; the room goes when its connection closes. A message is at most 64 KiB.
#pragma once

#include "ApiRequest.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QWebSocket>

namespace kobalin::service {

class HttpFrontend;
class RecentPairings;

struct PairedUser {
    QString id, name, image;
};

class PairingRelay : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 maxMessageBytes = 64 * 1024;

    PairingRelay(HttpFrontend& frontend, RecentPairings& pairings, int autoPairDelayMs, PairedUser demoUser,
                 QObject* parent = nullptr);

    // Forwards the user to the room's desktop; returns how many received it (0: no such room, 1 otherwise).
    int relay(const QString& roomId, const PairedUser& user);
    int roomCount() const { return static_cast<int>(m_rooms.size()); }

private:
    void accept();
    void onMessage(QWebSocket* socket, const QString& message);
    void forget(QWebSocket* socket);
    Reply pairOverHttp(const ApiRequest& request);

    HttpFrontend& m_frontend;
    RecentPairings& m_pairings;
    int m_autoPairDelayMs; // < 0: no automatic pairing
    PairedUser m_demoUser;
    QHash<QString, QPointer<QWebSocket>> m_rooms; // room code → the desktop that created it
};

} // namespace kobalin::service
