#include "practice/TestContentRequest.h"

#include "content/QuestionsForQml.h"
#include "crypto/EncryptedRequest.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "session/PreferenceKeys.h"

#include <QQmlEngine>

namespace kobalin {

TestContentRequest::TestContentRequest(PreferenceStore* preferences, ServerVariable server, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_server(std::move(server)) {}

PreferenceStore* TestContentRequest::preferencesOf(QQmlEngine* engine) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    return registry ? registry->find<PreferenceStore>() : nullptr;
}

QCoro::Task<std::optional<EncryptedEnvelope>> TestContentRequest::post(QString path, QString testId) {
    if (m_preferences)
        co_await m_preferences->write(QString::fromLatin1(prefkey::testId), testId);
    co_return co_await postForEnvelope(m_server.endpoint(path), OrderedJson().add(QStringLiteral("testid"), testId));
}

QCoro::QmlTask TestContentRequest::forQml(QCoro::Task<Sections> sections) {
    return [](QCoro::Task<Sections> pending) -> QCoro::Task<QVariantList> {
        co_return sectionsForQml(co_await pending);
    }(std::move(sections));
}

} // namespace kobalin
