/*
 * Relays a learner from a phone to the desktop that opened a pairing room. accept() takes each new
 * WebSocket from the frontend and routes its text messages to onMessage(), where "create room"
 * records the socket in m_rooms, "delete room" removes it and "join room" hands the user to
 * relay(), as POST /pair does. Without a shared store relay() calls deliver() directly; with one
 * it checks the room in the database and publishes a notification, and onSharedMessage() notes
 * each relayed user and delivers it where the room is held. Closing a socket drops its rooms
 * through forget(), and the renewal timer keeps this instance's claims fresh.
 */
#include "PairingRelay.h"

#include "HttpFrontend.h"
#include "JsonText.h"
#include "RecentPairings.h"
#include "RecordStore.h"

#include <QJsonDocument>
#include <QTextStream>
#include <QTimer>
#include <QUuid>

namespace kobalin::service {

namespace {

void logLine(const QString& line) {
    QTextStream(stdout) << "pairing: " << line << Qt::endl;
}

// Service messages other than the relayed user carry "user": "user", which desktops ignore.
QString notice(const QString& status, const QString& roomId) {
    JsonObjectText object;
    object.add(QStringLiteral("user"), QStringLiteral("user")).add(QStringLiteral("status"), status);
    // A null roomId, as onMessage() passes for a message it cannot read, leaves the key out; an
    // empty but non-null id would still be written.
    if (!roomId.isNull()) {
        object.add(QStringLiteral("roomId"), roomId);
    }
    return QString::fromUtf8(object.toJson());
}

// Nests the user one level down, {"user": {"user": id, "userName": …, "userImage": …}}, the object
// onSharedMessage() unwraps again under "message" and "user".
QString userMessage(const PairedUser& user) {
    return QString::fromUtf8(JsonObjectText()
                                 .add(QStringLiteral("user"), JsonObjectText()
                                                                  .add(QStringLiteral("user"), user.id)
                                                                  .add(QStringLiteral("userName"), user.name)
                                                                  .add(QStringLiteral("userImage"), user.image))
                                 .toJson());
}

// {"user": id, "userName": …, "userImage": …}, as a phone sends it and as userMessage() writes it.
PairedUser pairedUserFrom(const QJsonObject& user) {
    return {user.value(QStringLiteral("user")).toString(), user.value(QStringLiteral("userName")).toString(),
            user.value(QStringLiteral("userImage")).toString()};
}

} // namespace

// The instance name is a fresh UUID for each relay, so the rows this relay claims in pairing_rooms
// are told apart from those of every other instance sharing the database.
PairingRelay::PairingRelay(HttpFrontend& frontend, RecentPairings& pairings, int autoPairDelayMs, PairedUser demoUser,
                           RecordStore* shared, qint64 roomLifetimeMs, QObject* parent)
    : QObject(parent), m_frontend(frontend), m_pairings(pairings), m_autoPairDelayMs(autoPairDelayMs),
      m_demoUser(std::move(demoUser)), m_shared(shared), m_roomLifetimeMs(roomLifetimeMs),
      m_instance(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    if (m_shared) {
        m_shared->onPairingMessage([this](const QByteArray& message) { onSharedMessage(message); });
        // Renewing at a quarter of the lifetime refreshes a held room well before it lapses: with
        // a lifetime of 60000 ms the timer fires every 15000 ms, so a held room's opened_ms stays
        // about 15 s old at most.
        m_renewal.setInterval(std::chrono::milliseconds(m_roomLifetimeMs / 4));
        connect(&m_renewal, &QTimer::timeout, this, [this] {
            if (!m_rooms.isEmpty()) {
                m_shared->renewRooms(m_instance);
            }
        });
        m_renewal.start();
    }
    connect(&frontend, &HttpFrontend::newWebSocketConnection, this, &PairingRelay::accept);
    frontend.routePost(QStringLiteral("/pair"), [this](const ApiRequest& request) { return pairOverHttp(request); });
}

void PairingRelay::accept() {
    while (m_frontend.hasPendingWebSocketConnections()) {
        QWebSocket* socket = m_frontend.nextPendingWebSocketConnection().release();
        socket->setParent(this);
        // A larger message closes the connection (close code 1009, too much data).
        socket->setMaxAllowedIncomingFrameSize(maxMessageBytes);
        socket->setMaxAllowedIncomingMessageSize(maxMessageBytes);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& message) { onMessage(socket, message); });
        // forget() runs before deleteLater(), while the room entries still point at this socket
        // and can be matched against it.
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            forget(socket);
            socket->deleteLater();
        });
    }
}

void PairingRelay::onMessage(QWebSocket* socket, const QString& message) {
    // A message that is not a JSON object yields an empty object, so its roomId reads empty and
    // the check below refuses it; codes are also capped at 512 characters.
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8());
    const QJsonObject object = document.object();
    const QString action = object.value(QStringLiteral("action")).toString();
    const QString roomId = object.value(QStringLiteral("roomId")).toString();
    if (!document.isObject() || roomId.isEmpty() || roomId.size() > 512) {
        socket->sendTextMessage(notice(QStringLiteral("Fail : message needs \"action\" and \"roomId\""), QString()));
        return;
    }
    if (action == QLatin1String("create room")) {
        // A QPointer whose socket has been deleted reads null, so a room left by a vanished
        // desktop counts as free.
        const QPointer<QWebSocket> owner = m_rooms.value(roomId);
        // Refused when another live socket owns the code here, or when it is free here but the
        // shared claim fails because another instance holds it; the owning socket may repeat
        // "create room". Example: desktop A creates "4711", then desktop B asks for "4711" and
        // gets "Fail : Room Exists".
        if ((owner && owner != socket) ||
            (!owner && m_shared && !m_shared->claimRoom(roomId, m_instance, m_roomLifetimeMs))) {
            logLine(QStringLiteral("create room refused: the room is another desktop's"));
            socket->sendTextMessage(notice(QStringLiteral("Fail : Room Exists"), roomId));
            return;
        }
        m_rooms.insert(roomId, socket);
        logLine(QStringLiteral("room created (%1 rooms open)").arg(m_rooms.size()));
        socket->sendTextMessage(notice(QStringLiteral("room created"), roomId));
        // Auto-pairing is scheduled only for a newly created room and only when the delay is zero
        // or more; the timer then checks that the room still exists.
        if (!owner && m_autoPairDelayMs >= 0) {
            QTimer::singleShot(m_autoPairDelayMs, this, [this, roomId] {
                if (m_rooms.contains(roomId)) {
                    logLine(QStringLiteral("auto-pair sends the demo user"));
                    relay(roomId, m_demoUser);
                }
            });
        }
    } else if (action == QLatin1String("delete room")) {
        const QPointer<QWebSocket> owner = m_rooms.value(roomId);
        // Only a live other owner blocks deletion; an unknown code, or one whose desktop has gone,
        // is removed without complaint and still answered "room deleted".
        if (owner && owner != socket) {
            logLine(QStringLiteral("delete room refused: the room is another desktop's"));
            socket->sendTextMessage(notice(QStringLiteral("Fail : Not The Room's Desktop"), roomId));
            return;
        }
        if (m_rooms.remove(roomId) && m_shared) {
            m_shared->releaseRoom(roomId, m_instance);
        }
        logLine(QStringLiteral("room deleted (%1 rooms open)").arg(m_rooms.size()));
        socket->sendTextMessage(notice(QStringLiteral("room deleted"), roomId));
    } else if (action == QLatin1String("join room")) {
        const PairedUser paired = pairedUserFrom(object.value(QStringLiteral("user")).toObject());
        if (paired.id.isEmpty()) {
            socket->sendTextMessage(
                notice(QStringLiteral("Fail : \"user\" needs \"user\", \"userName\", \"userImage\""), roomId));
            return;
        }
        // In shared mode 1 means the room is open in the database, not that its desktop has
        // received the user yet.
        const int delivered = relay(roomId, paired);
        socket->sendTextMessage(QString::fromUtf8(
            JsonObjectText()
                .add(QStringLiteral("status"),
                     delivered > 0 ? QStringLiteral("success") : QStringLiteral("Fail : Room Not Found"))
                .add(QStringLiteral("delivered"), delivered)
                .toJson()));
    } else {
        socket->sendTextMessage(notice(QStringLiteral("Fail : unknown action"), roomId));
    }
}

int PairingRelay::relay(const QString& roomId, const PairedUser& user) {
    // Alone, the room can only be held here, so the user goes straight to deliver().
    if (!m_shared) {
        return deliver(roomId, user);
    }
    const QByteArray message = JsonObjectText()
                                   .add(QStringLiteral("roomId"), roomId)
                                   .addRaw(QStringLiteral("message"), userMessage(user).toUtf8())
                                   .toJson();
    if (message.size() > RecordStore::maxPairingMessageBytes) {
        logLine(QStringLiteral("a user of %1 bytes is too large to pass between instances").arg(message.size()));
        return 0;
    }
    // Publishing to a room that no instance has claimed or renewed within the lifetime would reach
    // nobody, so it reports 0, the "Room Not Found" case.
    if (!m_shared->roomOpen(roomId, m_roomLifetimeMs)) {
        return 0;
    }
    // The notification goes to every listening instance; the result 1 does not wait for any of
    // them.
    m_shared->sendPairingMessage(message);
    return 1;
}

void PairingRelay::onSharedMessage(const QByteArray& message) {
    const QJsonObject object = QJsonDocument::fromJson(message).object();
    // {"roomId": …, "message": the message its desktop receives, {"user": {…}}}
    const PairedUser paired =
        pairedUserFrom(object.value(QStringLiteral("message")).toObject().value(QStringLiteral("user")).toObject());
    if (paired.id.isEmpty()) {
        return;
    }
    // Every instance may receive the desktop's sign-in that follows.
    m_pairings.delivered(paired.id);
    // deliver() returns 0 unless this instance holds the room; when it does, it notes the same
    // user again, at a slightly later time.
    deliver(object.value(QStringLiteral("roomId")).toString(), paired);
}

int PairingRelay::deliver(const QString& roomId, const PairedUser& user) {
    const QPointer<QWebSocket> desktop = m_rooms.value(roomId);
    if (!desktop || desktop->state() != QAbstractSocket::ConnectedState) {
        return 0;
    }
    desktop->sendTextMessage(userMessage(user));
    m_pairings.delivered(user.id);
    logLine(QStringLiteral("user relayed to the room's desktop"));
    return 1;
}

void PairingRelay::forget(QWebSocket* socket) {
    QStringList gone;
    // Entries whose socket has already been deleted are dropped in the same pass, so their codes
    // do not stay held.
    m_rooms.removeIf([socket, &gone](const auto& room) {
        const bool leaves = room.value() == socket || !room.value();
        if (leaves) {
            gone << room.key();
        }
        return leaves;
    });
    if (m_shared) {
        // Only rooms removed here are released, and releaseRoom() deletes a row only while it
        // still names this instance.
        for (const QString& roomId : gone) {
            m_shared->releaseRoom(roomId, m_instance);
        }
    }
}

Reply PairingRelay::pairOverHttp(const ApiRequest& request) {
    if (request.body.size() > maxMessageBytes) {
        return Reply::error(413, QStringLiteral("a pairing message is at most %1 bytes").arg(maxMessageBytes));
    }
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString roomId = fields.nonEmptyText(QStringLiteral("roomId"));
    const PairedUser user{fields.nonEmptyText(QStringLiteral("user")), fields.text(QStringLiteral("userName")),
                          fields.text(QStringLiteral("userImage"))};
    // Status 200 with delivered 1 when relay() reached an open room, 404 with delivered 0
    // otherwise, in the same JSON shape as a "join room" answer.
    const int delivered = relay(roomId, user);
    return Reply::json(JsonObjectText()
                           .add(QStringLiteral("status"),
                                delivered > 0 ? QStringLiteral("success") : QStringLiteral("Fail : Room Not Found"))
                           .add(QStringLiteral("delivered"), delivered)
                           .toJson(),
                       delivered > 0 ? 200 : 404);
}

} // namespace kobalin::service
