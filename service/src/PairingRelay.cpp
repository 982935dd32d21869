#include "PairingRelay.h"

#include "HttpFrontend.h"
#include "JsonText.h"

#include <QJsonDocument>
#include <QTextStream>
#include <QTimer>

namespace kobalin::service {

namespace {

void logLine(const QString& line) {
    QTextStream(stdout) << "pairing: " << line << Qt::endl;
}

// Service messages other than the relayed user carry "user": "user", which desktops ignore.
QString notice(const QString& status, const QString& roomId) {
    JsonObjectText object;
    object.add(QStringLiteral("user"), QStringLiteral("user")).add(QStringLiteral("status"), status);
    if (!roomId.isNull()) {
        object.add(QStringLiteral("roomId"), roomId);
    }
    return QString::fromUtf8(object.toJson());
}

QString userMessage(const PairedUser& user) {
    return QString::fromUtf8(JsonObjectText()
                                 .add(QStringLiteral("user"), JsonObjectText()
                                                                  .add(QStringLiteral("user"), user.id)
                                                                  .add(QStringLiteral("userName"), user.name)
                                                                  .add(QStringLiteral("userImage"), user.image))
                                 .toJson());
}

} // namespace

PairingRelay::PairingRelay(HttpFrontend& frontend, int autoPairDelayMs, PairedUser demoUser, QObject* parent)
    : QObject(parent), m_frontend(frontend), m_autoPairDelayMs(autoPairDelayMs), m_demoUser(std::move(demoUser)) {
    connect(&frontend, &HttpFrontend::newWebSocketConnection, this, &PairingRelay::accept);
    frontend.routePost(QStringLiteral("/pair"), [this](const ApiRequest& request) { return pairOverHttp(request); });
}

void PairingRelay::accept() {
    while (m_frontend.hasPendingWebSocketConnections()) {
        QWebSocket* socket = m_frontend.nextPendingWebSocketConnection().release();
        socket->setParent(this);
        const QString path = socket->requestUrl().path();
        if (!path.isEmpty() && path != QLatin1String("/")) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("the relay is at /"));
            socket->deleteLater();
            continue;
        }
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& message) { onMessage(socket, message); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            forget(socket);
            socket->deleteLater();
        });
    }
}

void PairingRelay::onMessage(QWebSocket* socket, const QString& message) {
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8());
    const QJsonObject object = document.object();
    const QString action = object.value(QStringLiteral("action")).toString();
    const QString roomId = object.value(QStringLiteral("roomId")).toString();
    if (!document.isObject() || roomId.isEmpty() || roomId.size() > 512) {
        socket->sendTextMessage(notice(QStringLiteral("Fail : message needs \"action\" and \"roomId\""), QString()));
        return;
    }
    if (action == QLatin1String("create room")) {
        const bool fresh = !m_rooms.contains(roomId);
        auto& members = m_rooms[roomId];
        if (!members.contains(socket)) {
            members.append(socket);
        }
        logLine(QStringLiteral("room created (%1 rooms open)").arg(m_rooms.size()));
        socket->sendTextMessage(notice(QStringLiteral("room created"), roomId));
        if (fresh && m_autoPairDelayMs >= 0) {
            QTimer::singleShot(m_autoPairDelayMs, this, [this, roomId] {
                if (m_rooms.contains(roomId)) {
                    logLine(QStringLiteral("auto-pair sends the demo user"));
                    relay(roomId, m_demoUser);
                }
            });
        }
    } else if (action == QLatin1String("delete room")) {
        m_rooms.remove(roomId);
        logLine(QStringLiteral("room deleted (%1 rooms open)").arg(m_rooms.size()));
        socket->sendTextMessage(notice(QStringLiteral("room deleted"), roomId));
    } else if (action == QLatin1String("join room")) {
        const QJsonObject user = object.value(QStringLiteral("user")).toObject();
        const PairedUser paired{user.value(QStringLiteral("user")).toString(),
                                user.value(QStringLiteral("userName")).toString(),
                                user.value(QStringLiteral("userImage")).toString()};
        if (paired.id.isEmpty()) {
            socket->sendTextMessage(
                notice(QStringLiteral("Fail : \"user\" needs \"user\", \"userName\", \"userImage\""), roomId));
            return;
        }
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
    const auto room = m_rooms.constFind(roomId);
    if (room == m_rooms.constEnd()) {
        return 0;
    }
    int delivered = 0;
    const QString message = userMessage(user);
    for (const QPointer<QWebSocket>& desktop : *room) {
        if (desktop && desktop->state() == QAbstractSocket::ConnectedState) {
            desktop->sendTextMessage(message);
            ++delivered;
        }
    }
    logLine(QStringLiteral("user relayed to %1 desktop(s)").arg(delivered));
    return delivered;
}

void PairingRelay::forget(QWebSocket* socket) {
    for (auto it = m_rooms.begin(); it != m_rooms.end();) {
        it->removeAll(socket);
        it = it->isEmpty() ? m_rooms.erase(it) : std::next(it);
    }
}

Reply PairingRelay::pairOverHttp(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString roomId = fields.nonEmptyText(QStringLiteral("roomId"));
    const PairedUser user{fields.nonEmptyText(QStringLiteral("user")), fields.text(QStringLiteral("userName")),
                          fields.text(QStringLiteral("userImage"))};
    const int delivered = relay(roomId, user);
    return Reply::json(JsonObjectText()
                           .add(QStringLiteral("status"),
                                delivered > 0 ? QStringLiteral("success") : QStringLiteral("Fail : Room Not Found"))
                           .add(QStringLiteral("delivered"), delivered)
                           .toJson(),
                       delivered > 0 ? 200 : 404);
}

} // namespace kobalin::service
