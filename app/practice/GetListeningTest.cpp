/*
 * Fetches a Listening test by the identifier taken from its details link and decrypts each item
 * with the listening content key. It then groups the decrypted questions into sections and sorts
 * the sections by their first question. getListeningTest keeps only the sections of that result.
 */
#include "practice/GetListeningTest.h"

#include "KobalinSettings.h"
#include "core/Log.h"
#include "crypto/Decoders.h"
#include "practice/TestContentRules.h"
#include "practice/TestIdentifier.h"

namespace kobalin {

QCoro::Task<TestContent> GetListeningTest::loadListeningTest(QString detailsLink, RequestOwner owner) {
    const QString testId = listeningTestIdentifier(detailsLink, QString::fromUtf8(settings::legacyContentBaseUrl));
    const EnvelopeReply reply = co_await post(
        QStringLiteral("/v2/test-and-quiz/test/listening-test/get-listening-test"), testId, std::move(owner));
    if (!reply.envelope)
        co_return contentOf({}, reply.failure);
    // The listening decrypt takes no test identifier, unlike the reading one, and yields loose
    // questions, so a grouping step must follow.
    const auto questions = reply.envelope->decodeEach([](QByteArrayView ciphertext, const QString& iv) {
        return decryptLCTest(ciphertext, iv, QByteArrayView(settings::listeningContentKey));
    });
    QString failure;
    auto sections = groupListeningQuestions(questions, &failure);
    // A grouping or ordering failure returns no pages at all, only the failure text, which is also
    // logged.
    if (!sections || !orderByFirstQuestion(*sections, &failure)) {
        logLine(QLatin1String(logprefix::mainService) + failure);
        co_return contentOf({}, failure);
    }
    co_return contentOf(*std::move(sections), {});
}

QCoro::Task<TestContentRequest::Sections> GetListeningTest::getListeningTest(QString detailsLink) {
    const TestContent content = co_await loadListeningTest(std::move(detailsLink));
    co_return content.sections;
}

} // namespace kobalin
