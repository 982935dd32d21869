/*
 * Turns the main service's session-verification answer into one of the loginresult texts, so
 * callers only need to test that text for "Fail".
 */
#include "session/LoginService.h"

#include "core/Log.h"
#include "core/ServiceClient.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kobalin {

// Numbers go through compactJson, and arrays and objects become compact JSON text, so a status
// such as ["Fail"] still contains "Fail" and counts as rejected. Null and missing values both
// become "null", which passes as success.
QString LoginService::statusText(const QJsonValue& status) {
    switch (status.type()) {
    case QJsonValue::String:
        return status.toString();
    case QJsonValue::Bool:
        return status.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QString::fromUtf8(compactJson(status));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(status.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(status.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("null");
}

QCoro::Task<QString> LoginService::verifySession(QString session, QString userId, RequestOwner owner) const {
    const ServiceResponse response = co_await ServiceClient::post(
        m_server.endpoint(QStringLiteral("/v2/admin/get-user-custom")),
        OrderedJson().add(QStringLiteral("id"), userId).add(QStringLiteral("session"), session), std::move(owner));
    QString failure = response.failure;
    // A successful request whose body is not an object is treated like a network failure; the
    // logged body is cut to 200 characters.
    if (response.ok && !response.json.isObject())
        failure = QStringLiteral("the verification answer is not a JSON object: ") + response.text().left(200);
    if (!failure.isEmpty()) {
        logLine(QLatin1String(logprefix::mainService) + failure);
        // Every failure becomes the time-out text, which contains both "Fail" and "Login", so
        // IdentityCheck asks for sign-in rather than refusing access.
        co_return QString::fromLatin1(loginresult::timedOut);
    }
    const QString status = statusText(response.json.toObject().value(QLatin1String("status")));
    // The rejected text "Fail" has no "Login", so a refused session reads as access denied.
    co_return QString::fromLatin1(status.contains(QLatin1String("Fail"), Qt::CaseSensitive) ? loginresult::rejected
                                                                                            : loginresult::success);
}

} // namespace kobalin
