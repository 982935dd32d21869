/*
 * Runs the client side of pairing against the relay on the loopback address, each routine driving
 * its own event loop until an outcome ends it. runPhonePairing() sends one "join room" for a given
 * code and exits on the relay's first answer. runSignIn() creates a room under a random code,
 * joins it itself once the relay confirms it, takes the user the relay delivers back, posts it to
 * /v2/login and prints the session token. Both stop after ten seconds at most and abort the socket
 * after the loop returns.
 */
#include "PhonePairing.h"

#include "JsonText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

namespace kobalin::service {

namespace {

QByteArray joinRoomMessage(const PhonePairingOptions& options, const QString& code) {
    return JsonObjectText()
        .add(QStringLiteral("status"), QStringLiteral("phone connect"))
        .add(QStringLiteral("action"), QStringLiteral("join room"))
        .add(QStringLiteral("roomId"), code)
        .add(QStringLiteral("user"), JsonObjectText()
                                         .add(QStringLiteral("user"), options.userId)
                                         .add(QStringLiteral("userName"), options.userName)
                                         .add(QStringLiteral("userImage"), options.userImage))
        .toJson();
}

// Both commands reach the service only on the loopback address, at the root path where the relay
// accepts WebSockets.
QUrl relayUrl(quint16 port) {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port));
}

} // namespace

int runPhonePairing(const PhonePairingOptions& options) {
    QWebSocket socket;
    // 3 stays the result when the relay never answers: a timeout, a connection error or a close
    // before any reply.
    int exitCode = 3;
    QTextStream out(stdout);
    QObject::connect(&socket, &QWebSocket::connected, &socket,
                     [&] { socket.sendTextMessage(QString::fromUtf8(joinRoomMessage(options, options.code))); });
    // The first text message decides: "success" exits with 0, any other status, such as "Fail :
    // Room Not Found", with 1.
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [&](const QString& message) {
        const QJsonObject reply = QJsonDocument::fromJson(message.toUtf8()).object();
        const QString status = reply.value(QStringLiteral("status")).toString();
        out << "pair: " << status << Qt::endl;
        exitCode = status == QLatin1String("success") ? 0 : 1;
        QCoreApplication::exit(exitCode);
    });
    QObject::connect(&socket, &QWebSocket::disconnected, &socket, [&] { QCoreApplication::exit(exitCode); });
    QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &socket, [&] {
        out << "pair: cannot reach the relay: " << socket.errorString() << Qt::endl;
        QCoreApplication::exit(exitCode);
    });
    // Ten seconds bound the whole exchange; whichever of reply, error, close or timeout comes
    // first ends the loop.
    QTimer::singleShot(10000, &socket, [&] {
        out << "pair: no answer from the relay" << Qt::endl;
        QCoreApplication::exit(exitCode);
    });
    socket.open(relayUrl(options.port));
    QCoreApplication::exec();
    // The relay has answered; the connection is dropped without waiting for a closing handshake.
    socket.disconnect();
    // The handlers were disconnected first, so abort() runs none of the lambdas that capture this
    // function's locals.
    socket.abort();
    return exitCode;
}

int runSignIn(const PhonePairingOptions& options) {
    QTextStream err(stderr);
    QWebSocket socket;
    QNetworkAccessManager network;
    int exitCode = 3;
    bool finished = false;
    // finish acts only once: an error, timeout or reply after the outcome is decided changes
    // neither the exit code nor the output.
    auto finish = [&](int code, const QString& message) {
        if (finished) {
            return;
        }
        finished = true;
        if (!message.isEmpty()) {
            err << "sign-in: " << message << Qt::endl;
        }
        exitCode = code;
        QCoreApplication::exit(code);
    };
    QString code;
    // The room code is 32 decimal digits from the system generator, so concurrent sign-ins are
    // very unlikely to pick the same room.
    for (int i = 0; i < 32; ++i) {
        code += QChar(u'0' + QRandomGenerator::system()->bounded(10));
    }
    // The desktop side sends the user to the service's /v2/login once the relay has delivered it.
    auto signIn = [&](const QJsonObject& user) {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/v2/login").arg(options.port)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        const QByteArray body =
            JsonObjectText()
                .add(QStringLiteral("request"),
                     JsonObjectText()
                         .add(QStringLiteral("id"), user.value(QStringLiteral("user")))
                         .add(QStringLiteral("displayName"), user.value(QStringLiteral("userName"))))
                .toJson();
        QNetworkReply* reply = network.post(request, body);
        QObject::connect(reply, &QNetworkReply::finished, reply, [&, reply] {
            // deleteLater() takes effect only once control returns to the event loop, so reading
            // the reply afterwards is still valid.
            reply->deleteLater();
            const QByteArray answer = reply->readAll();
            // The token is read from the first element of a JSON array; any other answer yields an
            // empty token and is printed with the failure.
            const QString token = QJsonDocument::fromJson(answer)
                                      .array()
                                      .at(0)
                                      .toObject()
                                      .value(QStringLiteral("sessionToken"))
                                      .toString();
            if (token.isEmpty()) {
                finish(1, QStringLiteral("the service did not sign the user in: ") + QString::fromUtf8(answer));
                return;
            }
            QTextStream(stdout) << token << Qt::endl;
            finish(0, {});
        });
    };
    QObject::connect(&socket, &QWebSocket::connected, &socket, [&] {
        socket.sendTextMessage(QString::fromUtf8(JsonObjectText()
                                                     .add(QStringLiteral("status"), QStringLiteral("desktop connect"))
                                                     .add(QStringLiteral("action"), QStringLiteral("create room"))
                                                     .add(QStringLiteral("roomId"), code)
                                                     .toJson()));
    });
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [&](const QString& message) {
        const QJsonObject object = QJsonDocument::fromJson(message.toUtf8()).object();
        const QJsonValue user = object.value(QStringLiteral("user"));
        const QString status = object.value(QStringLiteral("status")).toString();
        // Only the delivered user has an object under "user"; relay notices carry the string
        // "user" there and fall through to the status checks.
        if (user.isObject()) {
            signIn(user.toObject());
        } else if (status.contains(QLatin1String("Fail"))) {
            finish(1, QStringLiteral("the relay refused: ") + status);
        } else if (status == QLatin1String("room created")) {
            socket.sendTextMessage(QString::fromUtf8(joinRoomMessage(options, code)));
        }
    });
    QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &socket,
                     [&] { finish(3, QStringLiteral("cannot reach the relay: ") + socket.errorString()); });
    QTimer::singleShot(10000, &socket, [&] { finish(3, QStringLiteral("no answer from the service")); });
    socket.open(relayUrl(options.port));
    QCoreApplication::exec();
    socket.disconnect();
    socket.abort();
    return exitCode;
}

} // namespace kobalin::service
