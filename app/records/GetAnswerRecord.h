// The attempt-record endpoints of the main service: saves, lists and deletes the records of tests and part
// quizzes and of quizzes built from a test. A plain request holder, used by the record store and by whoever
// saves an attempt; it keeps no state between requests.
//
// Every request reads "testId" and "userId" from the preferences when it is sent; a missing preference goes out
// as JSON null. Every request carries the session header (SessionHeader.h), read when it is sent too; a save also
// carries its idempotency key (RecordSave), a new one for every save made here. Failures never escape: savers and
// deleters yield "success" for any status 200-299 whose reply arrived whole (the body is not read) or "fail", readers
// an empty list or nothing, each failure with one log line "error " + cause.
#pragma once

#include "content/AnswerRecordModel.h"
#include "content/FinishQuizModel.h"
#include "core/OrderedJson.h"
#include "core/ServerVariable.h"
#include "core/ServiceClient.h"
#include "records/RecordSave.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>

#include <optional>

namespace kobalin {

class PreferenceStore;

class GetAnswerRecord {
public:
    explicit GetAnswerRecord(PreferenceStore* preferences, ServerVariable server = ServerVariable::fromSettings());

    // Test and part-quiz records.
    // Body members in order: testid, id, answer, score, part, timeUse. The server stamps the record.
    QCoro::Task<QString> saveAnswerToCloud(QJsonArray answers, QString part, QJsonArray scores, OrderedJson timeUse);
    // The request saveAnswerToCloud sends, ready to send (now or later) with send().
    QCoro::Task<RecordSave> answerSave(QJsonArray answers, QString part, QJsonArray scores, OrderedJson timeUse);
    // The records of the "testId" test in `part`, or nothing when the request or any one record fails.
    QCoro::Task<std::optional<QList<AnswerRecordModel>>> getAnswerFromCloud(QString part);
    // Deletes the record stamped `timestamp`. Body: testid, id, part, timestamp.
    // The request ends when `owner` goes.
    QCoro::Task<QString> deleteAnswerInCloud(QString part, QString timestamp, RequestOwner owner = {});
    // The records of every test or quiz of `part` (sent with every space removed, "Part 1" → "Part1"),
    // decrypted one entry at a time: an entry that does not decrypt or read is skipped. The request ends when
    // `owner` goes.
    QCoro::Task<QList<FinishQuizModel>> getQuizAnswerFromCloud(QString part, RequestOwner owner = {});
    // The same records handed to `take` one group at a time, as each is decrypted, none kept here: a caller that
    // sums them never holds every group at once. Nothing is handed over when the request fails (logged).
    QCoro::Task<void> eachQuizAnswerFromCloud(QString part, std::function<void(FinishQuizModel)> take,
                                              RequestOwner owner = {});
    // Deletes every record of the quiz `quizId`. Body: testid (= quizId), id, part.
    QCoro::Task<QString> deleteQuizAnswerInCloud(QString part, QString quizId);

    // Quiz-from-test records.
    // Body members in order: testid, id, answer, score, quizTitle, timeUse.
    QCoro::Task<QString> saveQuizFromTestToCloud(QJsonArray answers, QString quizTitle, QJsonArray scores,
                                                 OrderedJson timeUse);
    // The request saveQuizFromTestToCloud sends.
    QCoro::Task<RecordSave> quizFromTestSave(QJsonArray answers, QString quizTitle, QJsonArray scores,
                                             OrderedJson timeUse);
    // The records of the "testId" test, one entry per quiz title. One malformed entry fails the whole response.
    // The request ends when `owner` goes.
    QCoro::Task<QList<FinishQuizModel>> getQuizFromTestCloud(RequestOwner owner = {});
    // Deletes every record of `quizTitle`. Body: testid, id, quizTitle.
    QCoro::Task<QString> deleteQuizFromTestCloud(QString quizTitle);

    // Sends a save: "success" or "fail".
    QCoro::Task<QString> send(RecordSave save);
    // Sends a save and hands back the whole response, logging nothing.
    QCoro::Task<ServiceResponse> deliver(RecordSave save);

private:
    // The first two members of most record requests: "testid" and "id" from the preferences.
    QCoro::Task<OrderedJson> testAndUser();
    // The save of `endpoint` with those two members, then the answer and score lists.
    QCoro::Task<RecordSave> saveWithLists(QString endpoint, QJsonArray answers, QJsonArray scores);
    // The headers of a save: the session and, when there is one, the idempotency key.
    QCoro::Task<RequestHeaders> saveHeaders(QString idempotencyKey);
    // A preference as sent: the text, or null when absent.
    QCoro::Task<QJsonValue> preference(const char* key);

    PreferenceStore* m_preferences;
    ServerVariable m_server;
};

} // namespace kobalin
