/*
 * Requests a quiz part's catalogue and a single quiz's content from the service and decrypts both.
 * getQuizTitle posts the part name with spaces removed. getQuiz derives the quiz identifier from
 * the link, posts it to the Listening or Reading content path through the inherited post, and
 * decrypts each section using that identifier.
 */
#include "quiz/GetQuiz.h"

#include "KobalinSettings.h"
#include "crypto/Decoders.h"

namespace kobalin {

QCoro::Task<QList<TitlePageDataModel>> GetQuiz::getQuizTitle(QString part, RequestOwner owner) {
    const auto envelope = co_await postForEnvelope(
        server().endpoint(QStringLiteral("/v2/test-and-quiz/quiz/quiz-title/get-quiz-title")),
        OrderedJson().add(QStringLiteral("quizPart"), part.remove(QLatin1Char(' '))), std::move(owner));
    if (!envelope)
        co_return {};
    co_return envelope->decodeEach([](QByteArrayView ciphertext, const QString& iv) {
        return decryptQuizTitle(ciphertext, iv, QByteArrayView(settings::quizTitleKey));
    });
}

QCoro::Task<TestContentRequest::Sections> GetQuiz::getQuiz(QString quizLink, TestPart section, RequestOwner owner) {
    const QString quizId = quizIdentifier(quizLink, section, QString::fromUtf8(settings::legacyContentBaseUrl));
    const QString path = section == TestPart::listening ? QStringLiteral("/v2/test-and-quiz/quiz/get-listening-quiz")
                                                        : QStringLiteral("/v2/test-and-quiz/quiz/get-reading-quiz");
    const EnvelopeReply reply = co_await post(path, quizId, std::move(owner));
    if (!reply.envelope)
        co_return {};
    co_return reply.envelope->decodeEach([&quizId](QByteArrayView ciphertext, const QString& iv) {
        // The quiz identifier goes into the decryption together with the IV and the
        // reading-content key, for either section.
        return decryptRCTest(ciphertext, quizId, iv, QByteArrayView(settings::readingContentKey));
    });
}

QString GetQuiz::quizIdentifier(const QString& quizLink, TestPart section, const QString& legacyBaseUrl) {
    const QLatin1String folder =
        section == TestPart::listening ? QLatin1String("/addNew/") : QLatin1String("/addNewReading/");
    // remove works on a copy and drops every occurrence; a link without the prefix comes back
    // unchanged.
    return QString(quizLink).remove(legacyBaseUrl + folder);
}

} // namespace kobalin
