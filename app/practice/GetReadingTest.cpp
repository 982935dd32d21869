/*
 * Fetches a Reading test, decrypts its items with the test identifier and the reading content key,
 * and returns them sorted by their first question, together with any failure text.
 */
#include "practice/GetReadingTest.h"

#include "KobalinSettings.h"
#include "core/Log.h"
#include "crypto/Decoders.h"
#include "practice/TestContentRules.h"
#include "practice/TestIdentifier.h"

namespace kobalin {

QCoro::Task<TestContent> GetReadingTest::loadReadingTest(QString detailsLink, RequestOwner owner) {
    const QString testId = readingTestIdentifier(detailsLink, QString::fromUtf8(settings::legacyContentBaseUrl));
    const EnvelopeReply reply =
        co_await post(QStringLiteral("/v2/test-and-quiz/test/reading-test/get-reading-test"), testId, std::move(owner));
    if (!reply.envelope)
        co_return contentOf({}, reply.failure);
    // Here the decrypted items are already sections, so there is no grouping step; the test
    // identifier is passed to every decrypt call.
    auto sections = reply.envelope->decodeEach([&testId](QByteArrayView ciphertext, const QString& iv) {
        return decryptRCTest(ciphertext, testId, iv, QByteArrayView(settings::readingContentKey));
    });
    QString failure;
    // Unlike Listening, an ordering failure still returns the sections as they stand after
    // ordering was tried, together with the failure text.
    if (!orderByFirstQuestion(sections, &failure))
        logLine(QLatin1String(logprefix::mainService) + failure);
    co_return contentOf(std::move(sections), failure);
}

QCoro::Task<TestContentRequest::Sections> GetReadingTest::getReadingTest(QString detailsLink) {
    const TestContent content = co_await loadReadingTest(std::move(detailsLink));
    co_return content.sections;
}

} // namespace kobalin
