/*
 * Registers the stored user with the main service and keeps the session token it issues.
 * saveUserSession reads the user's id and name from the preference store and posts them to the
 * login endpoint. It hands the answer to sessionTokenOf, which either returns the token or writes
 * a reason into its out-parameter. On success the token is written to the store before "success"
 * is returned; on any failure the reason is logged and the stored user fields are removed.
 */
#include "session/SaveUserSession.h"

#include "core/Log.h"
#include "core/ServiceClient.h"
#include "platform/PreferenceStore.h"
#include "session/PreferenceKeys.h"

#include <QJsonObject>

namespace kobalin {

namespace {

// The session token from the registration answer, or a failure that never quotes the answer (it may hold
// the token in an unexpected place).
std::optional<QString> sessionTokenOf(const ServiceResponse& response, QString* failure) {
    if (!response.ok) {
        // A non-zero status outside 200–299 means the service answered with an error, so only the
        // status is reported: a 401 gives "status 401". In every other failure, status 0 included,
        // the client's own failure text is used.
        const bool answeredWithError = response.status != 0 && (response.status < 200 || response.status > 299);
        *failure = answeredWithError ? QStringLiteral("status %1").arg(response.status) : response.failure;
        return std::nullopt;
    }
    if (!response.json.isArray()) {
        *failure = QStringLiteral("the registration answer is not a JSON list");
        return std::nullopt;
    }
    const QJsonArray list = response.json.toArray();
    // Only the first element is read; any further elements are ignored.
    if (list.isEmpty() || !list.first().isObject()) {
        *failure = QStringLiteral("the registration answer has no element 0");
        return std::nullopt;
    }
    const QJsonValue token = list.first().toObject().value(QLatin1String("sessionToken"));
    if (!token.isString()) {
        *failure = QStringLiteral("the registration answer has no text \"sessionToken\"");
        return std::nullopt;
    }
    return token.toString();
}

} // namespace

QCoro::Task<QString> SaveUserSession::saveUserSession() {
    const std::optional<QString> userId = co_await m_store.read(QString::fromLatin1(prefkey::userId));
    const std::optional<QString> userName = co_await m_store.read(QString::fromLatin1(prefkey::userName));
    const QString id = userId.value_or(QStringLiteral("null")); // sent as text whatever is stored
    const QJsonValue displayName = userName ? QJsonValue(*userName) : QJsonValue(QJsonValue::Null);
    logLine(QStringLiteral("saveUserSession id: ") + id + QStringLiteral(", displayName: ") +
            userName.value_or(QStringLiteral("null")));

    const ServiceResponse response = co_await ServiceClient::post(
        m_server.endpoint(QStringLiteral("/v2/login")),
        OrderedJson().add(QStringLiteral("id"), id).add(QStringLiteral("displayName"), displayName));

    QString failure;
    if (const std::optional<QString> token = sessionTokenOf(response, &failure)) {
        co_await m_store.write(QString::fromLatin1(prefkey::userSession), *token);
        co_return QStringLiteral("success");
    }
    logLine(QLatin1String(logprefix::mainService) + failure);
    // Each removal is awaited before the next starts, so once the coroutine completes none of the
    // three user keys remains.
    for (const char* key : {prefkey::userId, prefkey::userName, prefkey::userImage})
        co_await m_store.remove(QString::fromLatin1(key));
    co_return QStringLiteral("fail");
}

} // namespace kobalin
