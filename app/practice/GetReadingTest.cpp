#include "practice/GetReadingTest.h"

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

GetReadingTest::GetReadingTest(PreferenceStore* preferences, ServerVariable server, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_server(std::move(server)) {}

GetReadingTest* GetReadingTest::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    return new GetReadingTest(registry ? registry->find<PreferenceStore>() : nullptr);
}

QCoro::Task<QList<QuizTopSectionDataAndQuestionDetailsModel>> GetReadingTest::getReadingTest(QString detailsLink) {
    const QString testId = readingTestIdentifier(detailsLink, QString::fromUtf8(settings::legacyContentBaseUrl));
    const auto envelope = co_await postTestContentRequest(
        m_preferences, m_server, QStringLiteral("/v2/test-and-quiz/test/reading-test/get-reading-test"), testId);
    if (!envelope)
        co_return {};
    auto sections = envelope->decodeEach([&testId](const QString& ciphertext, const QString& iv) {
        return decryptRCTest(ciphertext, testId, iv, QByteArrayView(settings::readingContentKey));
    });
    QString failure;
    if (!orderByFirstQuestion(sections, &failure)) {
        logLine(QLatin1String(logprefix::mainService) + failure);
        co_return {};
    }
    co_return sections;
}

QCoro::QmlTask GetReadingTest::fetch(const QString& detailsLink) {
    return [](GetReadingTest* self, QString link) -> QCoro::Task<QVariantList> {
        co_return sectionsForQml(co_await self->getReadingTest(link));
    }(this, detailsLink);
}

} // namespace kobalin
