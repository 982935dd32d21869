#include "practice/GetListeningTest.h"

#include "KobalinSettings.h"
#include "core/Log.h"
#include "crypto/Decoders.h"
#include "practice/TestContentRules.h"
#include "practice/TestIdentifier.h"

namespace kobalin {

QCoro::Task<TestContentRequest::Sections> GetListeningTest::getListeningTest(QString detailsLink) {
    const QString testId = listeningTestIdentifier(detailsLink, QString::fromUtf8(settings::legacyContentBaseUrl));
    const auto envelope =
        co_await post(QStringLiteral("/v2/test-and-quiz/test/listening-test/get-listening-test"), testId);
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

} // namespace kobalin
