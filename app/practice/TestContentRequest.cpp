/*
 * Holds what the test and quiz content requests share. post stores the test identifier under
 * "testId", waits for the store, and then sends a body holding only that identifier. contentOf
 * settles whether a result has pages or a failure, and forQml turns that result into a map QML can
 * await.
 */
#include "practice/TestContentRequest.h"

#include "content/QuestionsForQml.h"
#include "core/Log.h"
#include "crypto/EncryptedRequest.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "session/PreferenceKeys.h"

#include <QQmlEngine>

namespace kobalin {

TestContentRequest::TestContentRequest(PreferenceStore* preferences, ServerVariable server, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_server(std::move(server)) {}

QString TestContentRequest::noPagesFailure() {
    return QStringLiteral("the test came back without any question");
}

// Null when the engine has no plugin registry or the registry holds no PreferenceStore.
PreferenceStore* TestContentRequest::preferencesOf(QQmlEngine* engine) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    return registry ? registry->find<PreferenceStore>() : nullptr;
}

// Without a preference store nothing is stored, but the request is still sent.
QCoro::Task<EnvelopeReply> TestContentRequest::post(QString path, QString testId, RequestOwner owner) {
    if (m_preferences)
        co_await m_preferences->write(QString::fromLatin1(prefkey::testId), testId);
    co_return co_await requestEnvelope(m_server.endpoint(path), OrderedJson().add(QStringLiteral("testid"), testId),
                                       std::move(owner));
}

// A failure that was passed in drops any sections. An empty page list with no failure becomes
// noPagesFailure(). Either way `failure` is empty exactly when there are pages.
TestContent TestContentRequest::contentOf(Sections sections, QString failure) {
    if (failure.isEmpty() && sections.isEmpty()) {
        failure = noPagesFailure();
        logLine(QLatin1String(logprefix::mainService) + failure);
    }
    if (!failure.isEmpty())
        sections.clear();
    return {std::move(sections), std::move(failure)};
}

QCoro::QmlTask TestContentRequest::forQml(QCoro::Task<TestContent> content) {
    // The task is passed as the coroutine lambda's parameter, not captured, because parameters
    // live in the coroutine frame while a lambda's captures do not.
    return [](QCoro::Task<TestContent> pending) -> QCoro::Task<QVariantMap> {
        const TestContent loaded = co_await pending;
        co_return QVariantMap{{QStringLiteral("sections"), sectionsForQml(loaded.sections)},
                              {QStringLiteral("failure"), loaded.failure}};
    }(std::move(content));
}

} // namespace kobalin
