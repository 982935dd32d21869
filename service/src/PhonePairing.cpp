#include "PhonePairing.h"

#include "JsonText.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

namespace kobalin::service {

int runPhonePairing(const PhonePairingOptions& options) {
    QWebSocket socket;
    int exitCode = 3;
    QTextStream out(stdout);
    QObject::connect(&socket, &QWebSocket::connected, &socket, [&] {
        const QByteArray message =
            JsonObjectText()
                .add(QStringLiteral("status"), QStringLiteral("phone connect"))
                .add(QStringLiteral("action"), QStringLiteral("join room"))
                .add(QStringLiteral("roomId"), options.code)
                .add(QStringLiteral("user"), JsonObjectText()
                                                 .add(QStringLiteral("user"), options.userId)
                                                 .add(QStringLiteral("userName"), options.userName)
                                                 .add(QStringLiteral("userImage"), options.userImage))
                .toJson();
        socket.sendTextMessage(QString::fromUtf8(message));
    });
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
    QTimer::singleShot(10000, &socket, [&] {
        out << "pair: no answer from the relay" << Qt::endl;
        QCoreApplication::exit(exitCode);
    });
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(options.port)));
    QCoreApplication::exec();
    // The relay has answered; the connection is dropped without waiting for a closing handshake.
    socket.disconnect();
    socket.abort();
    return exitCode;
}

} // namespace kobalin::service
