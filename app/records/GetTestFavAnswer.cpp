/*
 * Exposes the saved-answer requests of one question to QML as a singleton. create looks up the
 * PreferenceStore in the engine's plugin registry; without a registry the store pointer is null.
 * Every request body comes from question() and is posted with the session headers.
 * getTestFavAnswer reads the reply its own way; save and delete share postForJsonText.
 */
#include "records/GetTestFavAnswer.h"

#include "core/ServiceClient.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "records/SavedAnswerRequest.h"
#include "session/SessionHeader.h"

#include <QQmlEngine>

namespace kobalin {

GetTestFavAnswer::GetTestFavAnswer(PreferenceStore* preferences, ServerVariable server, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_server(std::move(server)) {}

GetTestFavAnswer* GetTestFavAnswer::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    return new GetTestFavAnswer(registry ? registry->find<PreferenceStore>() : nullptr);
}

QCoro::Task<OrderedJson> GetTestFavAnswer::question(QString part, QString questionTitle, QString testId) {
    // "id" is the user's identifier as text, taken from savedanswers::userIdText.
    const QString userId = co_await savedanswers::userIdText(m_preferences);
    co_return OrderedJson()
        .add(QStringLiteral("id"), userId)
        .add(QStringLiteral("testid"), testId)
        .add(QStringLiteral("part"), part)
        .add(QStringLiteral("questionTitle"), questionTitle);
}

QCoro::Task<QString> GetTestFavAnswer::getTestFavAnswer(QString part, QString questionTitle, QString testId) {
    const OrderedJson fields = co_await question(part, questionTitle, testId);
    const ServiceResponse response = co_await ServiceClient::post(m_server.endpoint(savedanswers::path("get")), fields,
                                                                  {}, co_await sessionHeaders(m_preferences));
    // On failure the cause is logged and "fail" returned; no reply text is read.
    if (!savedanswers::answered(response)) {
        savedanswers::logFailure(response.failure);
        co_return QStringLiteral("fail");
    }
    const QString text = response.text();
    // A reply that is not a JSON text is returned as it came. A reply of "\"success\"" gives
    // success, and a bare success also gives success. Save and delete instead turn a non-JSON
    // reply into "fail".
    co_return savedanswers::jsonText(text).value_or(text);
}

QCoro::Task<QString> GetTestFavAnswer::saveTestFavAnswer(QString part, QString questionTitle, QString displayTitle,
                                                         QString testId) {
    OrderedJson fields = co_await question(part, questionTitle, testId);
    co_return co_await postForJsonText(savedanswers::path("save"),
                                       fields.add(QStringLiteral("displayTitle"), displayTitle));
}

QCoro::Task<QString> GetTestFavAnswer::deleteFavAnswer(QString part, QString questionTitle, QString testId) {
    const OrderedJson fields = co_await question(part, questionTitle, testId);
    co_return co_await postForJsonText(savedanswers::path("delete"), fields);
}

QCoro::Task<QString> GetTestFavAnswer::postForJsonText(QString path, OrderedJson fields) {
    const ServiceResponse response =
        co_await ServiceClient::post(m_server.endpoint(path), fields, {}, co_await sessionHeaders(m_preferences));
    // Keeps the transport's failure unless the request was answered but not with a JSON text, in
    // which case the message shows the first 200 characters of the reply.
    QString failure = response.failure;
    if (savedanswers::answered(response)) {
        if (const std::optional<QString> text = savedanswers::jsonText(response.text()))
            co_return *text;
        failure = QStringLiteral("expected a JSON text, got: ") + response.text().left(200);
    }
    savedanswers::logFailure(failure);
    co_return QStringLiteral("fail");
}

// Wraps the coroutine so QML can await it; it resolves to getTestFavAnswer's string.
QCoro::QmlTask GetTestFavAnswer::check(const QString& part, const QString& questionTitle, const QString& testId) {
    return getTestFavAnswer(part, questionTitle, testId);
}

} // namespace kobalin
