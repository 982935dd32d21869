/*
 * Parses a pairing message in full before the caller acts on it. Malformed input gives Rejected
 * with a reason, the placeholder gives Ignored, and User comes back only when all three fields are
 * texts.
 */
#include "session/PairingMessage.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kobalin {

namespace {

// Builds a Rejected message that carries the reason; every user field stays empty.
PairingMessage rejected(const QString& failure) {
    PairingMessage message;
    message.kind = PairingMessage::Kind::Rejected;
    message.failure = failure;
    return message;
}

} // namespace

PairingMessage PairingMessage::read(const QString& text) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return rejected(QStringLiteral("not JSON: ") + parseError.errorString());
    if (!document.isObject())
        return rejected(QStringLiteral("not a JSON object"));

    const QJsonValue user = document.object().value(QLatin1String("user"));
    // Only the exact text "user" is the placeholder; any other string falls through and is
    // rejected as not an object.
    if (user.isString() && user.toString() == QLatin1String("user")) {
        PairingMessage message;
        message.kind = Kind::Ignored;
        return message;
    }
    if (!user.isObject())
        return rejected(QStringLiteral("\"user\" is not an object"));

    const QJsonObject fields = user.toObject();
    PairingMessage message;
    message.kind = Kind::User;
    // Inside the user object, the key "user" holds the identifier and fills userId. The first
    // missing or non-text field rejects the whole message, so a partly filled User is never
    // returned.
    const std::pair<const char*, QString*> texts[] = {
        {"user", &message.userId}, {"userName", &message.userName}, {"userImage", &message.userImage}};
    for (const auto& [key, target] : texts) {
        const QJsonValue value = fields.value(QLatin1String(key));
        if (!value.isString())
            return rejected(QStringLiteral("\"user\" has no text \"%1\"").arg(QLatin1String(key)));
        *target = value.toString();
    }
    return message;
}

} // namespace kobalin
