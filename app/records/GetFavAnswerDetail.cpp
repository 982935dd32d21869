/*
 * Fetches and decrypts the saved questions behind a favourite answer. keyFor picks the content key
 * from part, kind and identifier; with no key, getFavAnswerDetail sends nothing and returns an
 * empty list.
 */
#include "records/GetFavAnswerDetail.h"

#include "KobalinSettings.h"
#include "core/OrderedJson.h"
#include "crypto/Decoders.h"
#include "crypto/EncryptedRequest.h"
#include "records/SavedAnswerRequest.h"

using namespace Qt::StringLiterals;

namespace kobalin {

GetFavAnswerDetail::GetFavAnswerDetail(ServerVariable server) : m_server(std::move(server)) {}

// Rows are tried in order, e.g. ("Reading", "Quiz", "RC12") misses the first two rows and takes
// the Listening key; ("Reading", "Quiz", "Q7") gets nothing.
std::optional<QByteArrayView> GetFavAnswerDetail::keyFor(const QString& part, const QString& kind,
                                                         const QString& testId) {
    if (part == "Reading"_L1 && kind == "Test"_L1)
        return QByteArrayView(settings::readingContentKey);
    if (part == "Listening"_L1 && kind == "Test"_L1)
        return QByteArrayView(settings::listeningContentKey);
    if (kind == "Quiz"_L1 && (testId.contains("RC"_L1) || testId.contains("LC"_L1)))
        return QByteArrayView(settings::listeningContentKey);
    return std::nullopt;
}

QCoro::Task<QList<Questions>> GetFavAnswerDetail::getFavAnswerDetail(QString part, QString questionTitle, QString kind,
                                                                     QString testId) {
    const std::optional<QByteArrayView> key = keyFor(part, kind, testId);
    if (!key)
        co_return {};
    const auto envelope = co_await postForEnvelope(m_server.endpoint(savedanswers::path("see-answer/get")),
                                                   OrderedJson()
                                                       .add(u"testid"_s, testId)
                                                       .add(u"questionTitle"_s, questionTitle)
                                                       .add(u"part"_s, part)
                                                       .add(u"testOrQuiz"_s, kind));
    if (!envelope)
        co_return {};
    // Each entry is decrypted with the question's identifier, its iv and the chosen key; the
    // lambda refers to locals of this coroutine, which live until it returns.
    co_return envelope->decodeEach([&testId, &key](QByteArrayView ciphertext, const QString& iv) {
        return decryptRCFavAnswer(ciphertext, testId, iv, *key);
    });
}

} // namespace kobalin
