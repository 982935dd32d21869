#include "records/SavedAnswerRequest.h"

#include "platform/PreferenceStore.h"
#include "session/PreferenceKeys.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kobalin::savedanswers {

QString path(const char* endpoint) {
    return QStringLiteral("/v2/test-and-quiz/user/fav-answer/") + QLatin1String(endpoint);
}

QCoro::Task<QString> userIdText(PreferenceStore* preferences) {
    std::optional<QString> userId;
    if (preferences)
        userId = co_await preferences->read(QString::fromLatin1(prefkey::userId));
    co_return userId.value_or(QStringLiteral("null"));
}

bool answered(const ServiceResponse& response) {
    return response.status >= 200 && response.status <= 299;
}

std::optional<QString> jsonText(const QString& body) {
    // A JSON document holds only lists and objects: read the text as the one element of a list.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + body.toUtf8() + ']', &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1 || !document.array().at(0).isString())
        return std::nullopt;
    return document.array().at(0).toString();
}

} // namespace kobalin::savedanswers
