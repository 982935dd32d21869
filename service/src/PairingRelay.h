// The pairing relay: a desktop opens a WebSocket at the base address and creates a room named by its pairing
// code; a phone (the `pair` command, the POST /pair endpoint, or --auto-pair) sends a user to the room and the
// relay forwards {"user": {"user", "userName", "userImage"}} to the room's desktop, noting the delivery so that
// the user may sign in (RecentPairings).
//
// The connection that creates a room owns it: no other connection can create the same code (and so receive its
// user) or delete it; the room goes when its connection closes. A message is at most 64 KiB.
//
// With a database shared by several instances, rooms are claimed in the database, and a user sent to a room
// travels as a database notification to every instance: the instance holding the room delivers it, and each notes
// the delivery, so that the desktop may sign in through any of them. The instance renews the rooms it holds four
// times per room lifetime, so a sign-in screen left open keeps its code.
#pragma once

#include "ApiRequest.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>

namespace kobalin::service {

class HttpFrontend;
class RecentPairings;
class RecordStore;

struct PairedUser {
    QString id, name, image;
};

class PairingRelay : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 maxMessageBytes = 64 * 1024;

    // `shared`: the database other instances share, or null when this instance is alone; `roomLifetimeMs`: how
    // long a room there stays open without its instance renewing it.
    PairingRelay(HttpFrontend& frontend, RecentPairings& pairings, int autoPairDelayMs, PairedUser demoUser,
                 RecordStore* shared, qint64 roomLifetimeMs, QObject* parent = nullptr);

    // Forwards the user to the room's desktop; returns how many received it (0: no such room, 1 otherwise).
    int relay(const QString& roomId, const PairedUser& user);
    int roomCount() const { return static_cast<int>(m_rooms.size()); }

private:
    void accept();
    void onMessage(QWebSocket* socket, const QString& message);
    void forget(QWebSocket* socket);
    // Sends the user to the room's desktop if it is connected here, and notes the delivery.
    int deliver(const QString& roomId, const PairedUser& user);
    void onSharedMessage(const QByteArray& message);
    Reply pairOverHttp(const ApiRequest& request);

    HttpFrontend& m_frontend;
    RecentPairings& m_pairings;
    int m_autoPairDelayMs; // < 0: no automatic pairing
    PairedUser m_demoUser;
    RecordStore* m_shared;
    qint64 m_roomLifetimeMs;
    QTimer m_renewal;                             // renews this instance's rooms in the shared database
    QString m_instance;                           // this instance's name in the shared database
    QHash<QString, QPointer<QWebSocket>> m_rooms; // room code → the desktop that created it
};

} // namespace kobalin::service
