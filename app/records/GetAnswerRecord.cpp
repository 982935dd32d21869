/*
 * Sends the attempt-record requests of the main service and reads their replies. Each public
 * method builds an ordered body, usually starting with "testid" and "id" from the preferences
 * (testAndUser, saveWithLists). It posts that body under recordsPath with the session headers and
 * turns the reply into a result string, a list of records or nothing. Saves go through a
 * RecordSave that carries its own endpoint and idempotency key, so a save can be built now and
 * sent later with send or deliver. Plain record lists are read all-or-nothing; the encrypted quiz
 * records are decoded entry by entry.
 */
#include "records/GetAnswerRecord.h"

#include "KobalinSettings.h"
#include "content/AnswerSheet.h"
#include "core/Log.h"
#include "core/ServiceClient.h"
#include "crypto/Decoders.h"
#include "crypto/EncryptedRequest.h"
#include "platform/PreferenceStore.h"
#include "session/PreferenceKeys.h"
#include "session/SessionHeader.h"

#include <QJsonObject>

namespace kobalin {

namespace {

// Each endpoint is this path plus a suffix, e.g. "save" gives ".../answer-and-score/save"; saves
// keep the suffix in RecordSave::endpoint.
const QString recordsPath = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/");

// Prefixing gives every failure from this file the main-service tag in the log.
void logFailure(const QString& failure) {
    logLine(QLatin1String(logprefix::mainService) + failure);
}

// Every element of `list` read as a Record; one element that does not read fails the whole list.
template <typename Record> std::optional<QList<Record>> readEvery(const QJsonArray& list, QString* failure) {
    // `failure` must be non-null; on a non-object element the message names its index, otherwise
    // the message is whatever Record::fromJson wrote.
    QList<Record> records;
    records.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).isObject()) {
            *failure = QStringLiteral("record %1 is not a JSON object").arg(i);
            return std::nullopt;
        }
        std::optional<Record> record = Record::fromJson(list.at(i).toObject(), failure);
        if (!record)
            return std::nullopt;
        records.append(*std::move(record));
    }
    return records;
}

// The attempts of one test: an object whose "timestamp" is the list of records.
std::optional<QList<AnswerRecordModel>> answerRecordsOf(const ServiceResponse& response, QString* failure) {
    // toObject on a non-object yields an empty object, so reading "timestamp" before checking the
    // shape is harmless: the value is then undefined and the check below fails.
    const QJsonValue records = response.json.toObject().value(QStringLiteral("timestamp"));
    if (!response.json.isObject() || !records.isArray()) {
        *failure = QStringLiteral("expected an object with a \"timestamp\" list, got: ") + response.text().left(200);
        return std::nullopt;
    }
    return readEvery<AnswerRecordModel>(records.toArray(), failure);
}

// The service files part-quiz records under the part's name without spaces.
QString withoutSpaces(QString text) {
    // The argument is a copy, so remove() changes only it: "Part 1" → "Part1", " A B " → "AB".
    return text.remove(QLatin1Char(' '));
}

} // namespace

GetAnswerRecord::GetAnswerRecord(PreferenceStore* preferences, ServerVariable server)
    : m_preferences(preferences), m_server(std::move(server)) {}

// Both a missing store and a missing key give null, so the request is still sent, with null
// members.
QCoro::Task<QJsonValue> GetAnswerRecord::preference(const char* key) {
    if (!m_preferences)
        co_return QJsonValue(QJsonValue::Null);
    const std::optional<QString> value = co_await m_preferences->read(QString::fromLatin1(key));
    if (!value)
        co_return QJsonValue(QJsonValue::Null);
    co_return QJsonValue(*value);
}

QCoro::Task<OrderedJson> GetAnswerRecord::testAndUser() {
    const QJsonValue testId = co_await preference(prefkey::testId);
    const QJsonValue userId = co_await preference(prefkey::userId);
    co_return OrderedJson().add(QStringLiteral("testid"), testId).add(QStringLiteral("id"), userId);
}

// Members go in the order testid, id, answer, score. The two lists are added through addRaw with
// the text listToJson makes. Every call makes a new idempotency key, so building a save again is a
// new save, while sending one RecordSave twice reuses its key.
QCoro::Task<RecordSave> GetAnswerRecord::saveWithLists(QString endpoint, QJsonArray answers, QJsonArray scores) {
    const QJsonValue testId = co_await preference(prefkey::testId);
    const QJsonValue userId = co_await preference(prefkey::userId);
    RecordSave save;
    save.endpoint = endpoint;
    save.idempotencyKey = RecordSave::newKey();
    save.add(QStringLiteral("testid"), testId)
        .add(QStringLiteral("id"), userId)
        .addRaw(QStringLiteral("answer"), answersheet::listToJson(answers))
        .addRaw(QStringLiteral("score"), answersheet::listToJson(scores));
    co_return save;
}

QCoro::Task<RecordSave> GetAnswerRecord::answerSave(QJsonArray answers, QString part, QJsonArray scores,
                                                    OrderedJson timeUse) {
    // part and timeUse come after the lists, giving testid, id, answer, score, part, timeUse.
    RecordSave save = co_await saveWithLists(QStringLiteral("save"), answers, scores);
    save.add(QStringLiteral("part"), part).add(QStringLiteral("timeUse"), timeUse);
    co_return save;
}

QCoro::Task<QString> GetAnswerRecord::saveAnswerToCloud(QJsonArray answers, QString part, QJsonArray scores,
                                                        OrderedJson timeUse) {
    // Building and sending are two steps so answerSave can also hand the request out unsent.
    RecordSave save = co_await answerSave(answers, part, scores, timeUse);
    co_return co_await send(save);
}

// The session headers come first; an empty key adds no Idempotency-Key header at all.
QCoro::Task<RequestHeaders> GetAnswerRecord::saveHeaders(QString idempotencyKey) {
    RequestHeaders headers = co_await sessionHeaders(m_preferences);
    if (!idempotencyKey.isEmpty())
        headers.append({QByteArrayLiteral("Idempotency-Key"), idempotencyKey.toLatin1()});
    co_return headers;
}

// Unlike send, this returns the whole ServiceResponse, so the caller decides what counts as
// success.
QCoro::Task<ServiceResponse> GetAnswerRecord::deliver(RecordSave save) {
    co_return co_await ServiceClient::post(m_server.endpoint(recordsPath + save.endpoint), save.fields(), {},
                                           co_await saveHeaders(save.idempotencyKey));
}

QCoro::Task<QString> GetAnswerRecord::send(RecordSave save) {
    co_return co_await ServiceClient::postForResult(m_server.endpoint(recordsPath + save.endpoint), save.fields(),
                                                    co_await saveHeaders(save.idempotencyKey));
}

QCoro::Task<std::optional<QList<AnswerRecordModel>>> GetAnswerRecord::getAnswerFromCloud(QString part) {
    OrderedJson fields = co_await testAndUser();
    const ServiceResponse response = co_await ServiceClient::post(
        m_server.endpoint(recordsPath + QStringLiteral("get")), fields.add(QStringLiteral("part"), part), {},
        co_await sessionHeaders(m_preferences));
    // If the request failed, `records` stays empty and the transport's failure is logged. If it
    // succeeded but the reply does not read, answerRecordsOf overwrites `failure` with the reading
    // error.
    QString failure = response.failure;
    std::optional<QList<AnswerRecordModel>> records;
    if (response.ok)
        records = answerRecordsOf(response, &failure);
    if (!records)
        logFailure(failure);
    co_return records;
}

QCoro::Task<QString> GetAnswerRecord::deleteAnswerInCloud(QString part, QString timestamp, RequestOwner owner) {
    OrderedJson fields = co_await testAndUser();
    co_return co_await ServiceClient::postForResult(
        m_server.endpoint(recordsPath + QStringLiteral("delete")),
        fields.add(QStringLiteral("part"), part).add(QStringLiteral("timestamp"), timestamp),
        co_await sessionHeaders(m_preferences), std::move(owner));
}

// Gathers the groups that eachQuizAnswerFromCloud hands out. A failed request and a user with no
// records both give an empty list.
QCoro::Task<QList<FinishQuizModel>> GetAnswerRecord::getQuizAnswerFromCloud(QString part, RequestOwner owner) {
    QList<FinishQuizModel> groups;
    co_await eachQuizAnswerFromCloud(
        part, [&groups](FinishQuizModel group) { groups.append(std::move(group)); }, std::move(owner));
    co_return groups;
}

QCoro::Task<void> GetAnswerRecord::eachQuizAnswerFromCloud(QString part, std::function<void(FinishQuizModel)> take,
                                                           RequestOwner owner) {
    // Unlike the other requests, this sends no testid, only the user and the space-free part.
    const QJsonValue userId = co_await preference(prefkey::userId);
    const auto envelope = co_await postForEnvelope(
        m_server.endpoint(recordsPath + QStringLiteral("get-all")),
        OrderedJson().add(QStringLiteral("id"), userId).add(QStringLiteral("part"), withoutSpaces(part)),
        std::move(owner), co_await sessionHeaders(m_preferences));
    // With no envelope, `take` is never called.
    if (!envelope)
        co_return;
    // Each entry is decrypted with the finished-quiz key and passed to `take` as it is decoded.
    envelope->forEachDecoded(
        [](QByteArrayView ciphertext, const QString& iv) {
            return decryptFinishQuizModel(ciphertext, iv, QByteArrayView(settings::finishedQuizKey));
        },
        take);
}

// quizId is sent as "testid" in place of the stored test, and `part` is sent as given, spaces
// kept.
QCoro::Task<QString> GetAnswerRecord::deleteQuizAnswerInCloud(QString part, QString quizId) {
    const QJsonValue userId = co_await preference(prefkey::userId);
    co_return co_await ServiceClient::postForResult(m_server.endpoint(recordsPath + QStringLiteral("delete-quiz")),
                                                    OrderedJson()
                                                        .add(QStringLiteral("testid"), quizId)
                                                        .add(QStringLiteral("id"), userId)
                                                        .add(QStringLiteral("part"), part),
                                                    co_await sessionHeaders(m_preferences));
}

QCoro::Task<RecordSave> GetAnswerRecord::quizFromTestSave(QJsonArray answers, QString quizTitle, QJsonArray scores,
                                                          OrderedJson timeUse) {
    // Same list layout as answerSave, but on "save-quiz-from-test" and with quizTitle where part
    // would be.
    RecordSave save = co_await saveWithLists(QStringLiteral("save-quiz-from-test"), answers, scores);
    save.add(QStringLiteral("quizTitle"), quizTitle).add(QStringLiteral("timeUse"), timeUse);
    co_return save;
}

QCoro::Task<QString> GetAnswerRecord::saveQuizFromTestToCloud(QJsonArray answers, QString quizTitle, QJsonArray scores,
                                                              OrderedJson timeUse) {
    RecordSave save = co_await quizFromTestSave(answers, quizTitle, scores, timeUse);
    co_return co_await send(save);
}

QCoro::Task<QList<FinishQuizModel>> GetAnswerRecord::getQuizFromTestCloud(RequestOwner owner) {
    OrderedJson fields = co_await testAndUser();
    const ServiceResponse response =
        co_await ServiceClient::post(m_server.endpoint(recordsPath + QStringLiteral("get-all-quiz-from-test")), fields,
                                     std::move(owner), co_await sessionHeaders(m_preferences));
    QString failure = response.failure;
    std::optional<QList<FinishQuizModel>> records;
    // response.list and readEvery each write `failure` when they fail, so the log names whichever
    // step broke. Either failure gives an empty list, the same as a test with no records.
    if (response.ok) {
        if (const std::optional<QJsonArray> list = response.list(&failure))
            records = readEvery<FinishQuizModel>(*list, &failure);
    }
    if (!records) {
        logFailure(failure);
        co_return {};
    }
    co_return *records;
}

QCoro::Task<QString> GetAnswerRecord::deleteQuizFromTestCloud(QString quizTitle) {
    OrderedJson fields = co_await testAndUser();
    // Body: testid and id from the preferences, then quizTitle.
    co_return co_await ServiceClient::postForResult(
        m_server.endpoint(recordsPath + QStringLiteral("delete-quiz-from-test")),
        fields.add(QStringLiteral("quizTitle"), quizTitle), co_await sessionHeaders(m_preferences));
}

} // namespace kobalin
