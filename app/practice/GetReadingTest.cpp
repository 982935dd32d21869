#include "practice/GetReadingTest.h"

#include "KobalinSettings.h"
#include "core/Log.h"
#include "crypto/Decoders.h"
#include "practice/TestContentRules.h"
#include "practice/TestIdentifier.h"

namespace kobalin {

QCoro::Task<TestContentRequest::Sections> GetReadingTest::getReadingTest(QString detailsLink) {
    const QString testId = readingTestIdentifier(detailsLink, QString::fromUtf8(settings::legacyContentBaseUrl));
    const auto envelope = co_await post(QStringLiteral("/v2/test-and-quiz/test/reading-test/get-reading-test"), testId);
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

} // namespace kobalin
