/*
 * Helpers shared by the saved-answer requests: building the path, reading the user id from
 * preferences, judging a response by its status alone, and unwrapping a body that is a single JSON
 * string.
 */
#include "records/SavedAnswerRequest.h"

#include "core/Log.h"
#include "core/OrderedJson.h"
#include "platform/PreferenceStore.h"
#include "session/PreferenceKeys.h"

namespace kobalin::savedanswers {

QString path(const char* endpoint) {
    return QStringLiteral("/v2/test-and-quiz/user/fav-answer/") + QLatin1String(endpoint);
}

QCoro::Task<QString> userIdText(PreferenceStore* preferences) {
    std::optional<QString> userId;
    if (preferences)
        userId = co_await preferences->read(QString::fromLatin1(prefkey::userId));
    // A null store and a missing preference both give the literal text "null".
    co_return userId.value_or(QStringLiteral("null"));
}

bool answered(const ServiceResponse& response) {
    return response.status >= 200 && response.status <= 299;
}

std::optional<QString> jsonText(const QString& body) {
    const std::optional<QJsonValue> value = parseJsonValue(body.toUtf8());
    // A body of "\"success\"" gives success. A bare word, number or object gives nothing.
    if (!value || !value->isString())
        return std::nullopt;
    return value->toString();
}

void logFailure(const QString& failure) {
    logLine(failure);
}

} // namespace kobalin::savedanswers
