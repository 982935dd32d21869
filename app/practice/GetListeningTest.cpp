#include "practice/GetListeningTest.h"

#include "KobalinSettings.h"
#include "core/EncryptedRequest.h"
#include "core/Log.h"
#include "core/ServerVariable.h"
#include "crypto/Decoders.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "practice/QmlRecords.h"
#include "practice/TestContentRequest.h"
#include "practice/TestContentRules.h"
#include "practice/TestIdentifier.h"

#include <QQmlEngine>

namespace kobalin {

GetListeningTest::GetListeningTest(PreferenceStore* preferences, ServerVariable server, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_server(std::move(server)) {}

GetListeningTest* GetListeningTest::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    return new GetListeningTest(registry ? registry->find<PreferenceStore>() : nullptr);
}

QCoro::Task<QList<QuizTopSectionDataAndQuestionDetailsModel>> GetListeningTest::getListeningTest(QString detailsLink) {
    const QString testId = listeningTestIdentifier(detailsLink, QString::fromUtf8(settings::legacyContentBaseUrl));
    const auto envelope = co_await postTestContentRequest(
        m_preferences, m_server, QStringLiteral("/v2/test-and-quiz/test/listening-test/get-listening-test"), testId);
    if (!envelope)
        co_return {};
    const auto questions = envelope->decodeEach([](const QString& ciphertext, const QString& iv) {
        return decryptLCTest(ciphertext, iv, QByteArrayView(settings::listeningContentKey));
    });
    QString failure;
    auto sections = groupListeningQuestions(questions, &failure);
    if (!sections || !orderByFirstQuestion(*sections, &failure)) {
        logLine(QLatin1String(logprefix::mainService) + failure);
        co_return {};
    }
    co_return *sections;
}

QCoro::QmlTask GetListeningTest::fetch(const QString& detailsLink) {
    return [](GetListeningTest* self, QString link) -> QCoro::Task<QVariantList> {
        co_return sectionsForQml(co_await self->getListeningTest(link));
    }(this, detailsLink);
}

} // namespace kobalin
