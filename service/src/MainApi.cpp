/*
 * Serves the v2 learner API. registerRoutes binds each POST path to a handler, and each handler
 * reads its members from the JSON body, checks them and answers from the catalog or the record
 * store. Titles, test and quiz content, finished-quiz lists and saved-answer content are sealed by
 * PayloadCipher::envelope with the matching key from m_keys, one plaintext per item. Other replies
 * are plain JSON written with the ordered builders. Handlers that reach a learner's records first
 * call m_access.require with the body's id. The two record saves go through m_saves, so a repeated
 * Idempotency-Key replays the first reply.
 */
#include "MainApi.h"

#include "HttpFrontend.h"
#include "JsonText.h"
#include "LearnerAccess.h"
#include "PayloadCipher.h"
#include "RecentPairings.h"
#include "RecordStore.h"
#include "content/ContentModel.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace kobalin::service {

namespace {

// Shared prefix of the content and record routes; login and the session check sit directly under
// /v2.
const QString v2 = QStringLiteral("/v2/test-and-quiz");

// "part" of attempt records: the sections, and quiz parts with their spaces removed.
void requireRecordPart(const QString& part) {
    // Record parts have no space ("Part3"), unlike saved-answer parts ("Part 3"). The anchors make
    // values such as "Part12" or " Reading" fail.
    static const QRegularExpression form(QStringLiteral("^(Reading|Listening|Part[1-7])$"));
    if (!form.match(part).hasMatch()) {
        throw ApiError(
            400, QStringLiteral("request.part must be Reading, Listening or Part1 ... Part7, not \"%1\"").arg(part));
    }
}

// "part" of saved answers: the sections, and quiz parts as titled ("Part 1" ... "Part 7").
void requireFavPart(const QString& part) {
    static const QRegularExpression form(QStringLiteral("^(Reading|Listening|Part [1-7])$"));
    if (!form.match(part).hasMatch()) {
        throw ApiError(
            400, QStringLiteral("request.part must be Reading, Listening or Part 1 ... Part 7, not \"%1\"").arg(part));
    }
}

QByteArray compact(const QJsonArray& array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Answer entries {"title": text, "choiceIndex": 1-4} and score entries {"title": text, "score": number}.
void requireEntries(const QJsonArray& entries, const QString& member, const QString& numberKey) {
    // Only the shape is checked: an object with a text title and a JSON number under numberKey,
    // not the number's range. For [{"title":"a","choiceIndex":2}, 5] the error names
    // request.answer[1].
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        if (!entries.at(i).isObject() || !entry.value(QStringLiteral("title")).isString() ||
            !entry.value(numberKey).isDouble()) {
            throw ApiError(400, QStringLiteral("request.%1[%2] must be {\"title\": text, \"%3\": number}")
                                    .arg(member)
                                    .arg(i)
                                    .arg(numberKey));
        }
    }
}

void requireTimeUse(const QJsonObject& timeUse) {
    // Every value is checked before the required member, so {"x":1} is reported as x not being a
    // text rather than as userOnTime missing.
    for (auto it = timeUse.begin(); it != timeUse.end(); ++it) {
        if (!it.value().isString()) {
            throw ApiError(400, QStringLiteral("request.timeUse.%1 must be a text").arg(it.key()));
        }
    }
    if (!timeUse.contains(QStringLiteral("userOnTime"))) {
        throw ApiError(400, QStringLiteral("request.timeUse must have \"userOnTime\""));
    }
}

// The lists and time use of a record being saved, checked in the order their errors are reported.
void requireRecordLists(const QJsonArray& answer, const QJsonArray& score, const QJsonObject& timeUse) {
    requireEntries(answer, QStringLiteral("answer"), QStringLiteral("choiceIndex"));
    requireEntries(score, QStringLiteral("score"), QStringLiteral("score"));
    requireTimeUse(timeUse);
}

JsonObjectText recordJson(const AttemptRow& row) {
    // timeUse, answer and score are stored compact JSON fragments and are placed unchanged with
    // addRaw; only the timestamp is escaped as a string. The order of these calls is the member
    // order of the reply.
    return JsonObjectText()
        .addRaw(QStringLiteral("timeUse"), row.timeUse)
        .add(QStringLiteral("timestamp"), row.timestamp)
        .addRaw(QStringLiteral("lisofanswer"), row.answer)
        .addRaw(QStringLiteral("lisofscore"), row.score);
}

QByteArray finishQuizJson(const AttemptGroup& group) {
    JsonArrayText records;
    for (const AttemptRow& row : group.attempts) {
        records.add(recordJson(row));
    }
    // Each group becomes {"id": …, "data": {"timestamp": [records]}}, with the records in the
    // order the store gives them.
    return JsonObjectText()
        .add(QStringLiteral("id"), group.id)
        .add(QStringLiteral("data"), JsonObjectText().add(QStringLiteral("timestamp"), records))
        .toJson();
}

// Status replies default to 200, so a "Fail : …" text still arrives with a success status unless
// httpStatus is given.
Reply status(const QString& text, int httpStatus = 200) {
    return Reply::json(JsonObjectText().add(QStringLiteral("status"), text).toJson(), httpStatus);
}

// Saved-answer replies are a JSON text.
Reply jsonText(const QString& text, int httpStatus = 200) {
    // The qualified name reaches the QJsonValue jsonText declared in JsonText.h; an unqualified
    // call would pick this QString overload again. The body is a bare JSON string, such as
    // "success" with its quotes.
    return Reply::json(kobalin::service::jsonText(text), httpStatus);
}

// The reply to a saved record: its timestamp identifies it for deletion.
Reply savedReply(const QString& timestamp) {
    return Reply::json(JsonObjectText()
                           .add(QStringLiteral("status"), QStringLiteral("success"))
                           .add(QStringLiteral("timestamp"), timestamp)
                           .toJson());
}

// The reply to a record deletion: 404 when nothing matched.
Reply deletedReply(bool found) {
    if (!found) {
        return status(QStringLiteral("Fail : Record Not Found"), 404);
    }
    return status(QStringLiteral("success"));
}

void requireDigits(const QString& value, const QString& member) {
    // One to 19 digits and nothing else, so "", "-1" and "12a" all fail.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,19}$"));
    if (!digits.match(value).hasMatch()) {
        throw ApiError(400, QStringLiteral("request.%1 must be a text of decimal digits").arg(member));
    }
}

// The saved answer a check or a deletion names, read in this order and with its part checked.
struct FavQuestion {
    QString id, testId, part, questionTitle;
};

FavQuestion favQuestion(const ApiRequest& request, const LearnerAccess& access) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    FavQuestion question;
    question.id = fields.text(QStringLiteral("id"));
    // Access is checked as soon as id is read, so a request without a session of that learner is
    // refused before testid, part or questionTitle are read or checked.
    access.require(request, question.id);
    question.testId = fields.text(QStringLiteral("testid"));
    question.part = fields.text(QStringLiteral("part"));
    question.questionTitle = fields.text(QStringLiteral("questionTitle"));
    requireFavPart(question.part);
    return question;
}

} // namespace

MainApi::MainApi(const Catalog& catalog, RecordStore& store, const LearnerAccess& access,
                 const RecentPairings& pairings, ContentKeys keys)
    : m_catalog(catalog), m_store(store), m_access(access), m_pairings(pairings), m_keys(std::move(keys)),
      m_saves(store) {}

void MainApi::registerRoutes(HttpFrontend& frontend) {
    // bind turns a member function into a handler bound to this. The two quiz-content routes need
    // an extra flag, so they use their own lambdas.
    auto bind = [this](Reply (MainApi::*method)(const ApiRequest&)) { return memberHandler(this, method); };
    frontend.routePost(QStringLiteral("/v2/login"), bind(&MainApi::login));
    frontend.routePost(QStringLiteral("/v2/admin/get-user-custom"), bind(&MainApi::verifySession));
    // A prefix route: testTitles takes the section from the last segment of the path.
    frontend.routePostPrefix(v2 + QStringLiteral("/test/test-title/"), bind(&MainApi::testTitles));
    frontend.routePost(v2 + QStringLiteral("/test/listening-test/get-listening-test"), bind(&MainApi::listeningTest));
    frontend.routePost(v2 + QStringLiteral("/test/reading-test/get-reading-test"), bind(&MainApi::readingTest));
    frontend.routePost(v2 + QStringLiteral("/quiz/quiz-title/get-quiz-title"), bind(&MainApi::quizTitles));
    frontend.routePost(v2 + QStringLiteral("/quiz/get-listening-quiz"),
                       [this](const ApiRequest& request) { return quizContent(request, true); });
    frontend.routePost(v2 + QStringLiteral("/quiz/get-reading-quiz"),
                       [this](const ApiRequest& request) { return quizContent(request, false); });
    const QString records = v2 + QStringLiteral("/user/answer-and-score/");
    frontend.routePost(records + QStringLiteral("save"), bind(&MainApi::saveAttempt));
    frontend.routePost(records + QStringLiteral("get"), bind(&MainApi::getAttempts));
    frontend.routePost(records + QStringLiteral("delete"), bind(&MainApi::deleteAttempt));
    frontend.routePost(records + QStringLiteral("get-all"), bind(&MainApi::finishedQuizzes));
    frontend.routePost(records + QStringLiteral("delete-quiz"), bind(&MainApi::deleteQuizAttempts));
    frontend.routePost(records + QStringLiteral("save-quiz-from-test"), bind(&MainApi::saveQuizFromTest));
    frontend.routePost(records + QStringLiteral("get-all-quiz-from-test"), bind(&MainApi::quizFromTestRecords));
    frontend.routePost(records + QStringLiteral("delete-quiz-from-test"), bind(&MainApi::deleteQuizFromTest));
    const QString fav = v2 + QStringLiteral("/user/fav-answer/");
    frontend.routePost(fav + QStringLiteral("save"), bind(&MainApi::saveFavAnswer));
    frontend.routePost(fav + QStringLiteral("get"), bind(&MainApi::checkFavAnswer));
    frontend.routePost(fav + QStringLiteral("delete"), bind(&MainApi::deleteFavAnswer));
    frontend.routePost(fav + QStringLiteral("get-all"), bind(&MainApi::favAnswerGroups));
    frontend.routePost(fav + QStringLiteral("see-answer/get"), bind(&MainApi::favAnswerContent));
}

Reply MainApi::login(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString id = fields.nonEmptyText(QStringLiteral("id"));
    const QString displayName = fields.textOrNull(QStringLiteral("displayName"));
    // With open access any id may log in. Otherwise a pairing must have delivered this id
    // recently, and that is checked before a user or token is created.
    if (!m_access.openAccess() && !m_pairings.deliveredRecently(id)) {
        throw ApiError(403, QStringLiteral("no pairing delivered this user in the last five minutes; pair again"));
    }
    const QString token = m_store.registerUser(id, displayName);
    // The reply is a one-element list holding the new token, the id and the display name.
    return Reply::json(JsonArrayText()
                           .add(JsonObjectText()
                                    .add(QStringLiteral("sessionToken"), token)
                                    .add(QStringLiteral("id"), id)
                                    .add(QStringLiteral("displayName"), displayName))
                           .toJson());
}

Reply MainApi::verifySession(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString id = fields.text(QStringLiteral("id"));
    const QString session = fields.text(QStringLiteral("session"));
    // Failures are answered with status 200 and a "Fail : …" text, not an HTTP error. Only Valid
    // adds the stored display name.
    switch (m_store.checkSession(id, session)) {
    case SessionCheck::Valid:
        return Reply::json(JsonObjectText()
                               .add(QStringLiteral("status"), QStringLiteral("success"))
                               .add(QStringLiteral("id"), id)
                               .add(QStringLiteral("displayName"), m_store.displayName(id))
                               .toJson());
    case SessionCheck::OtherUser:
        return status(QStringLiteral("Fail : Session Belongs To Another User"));
    case SessionCheck::UnknownSession:
        break;
    }
    return status(QStringLiteral("Fail : Session Not Found"));
}

Reply MainApi::testTitles(const ApiRequest& request) {
    const QString section = request.path.section(QLatin1Char('/'), -1);
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString id = fields.text(QStringLiteral("id"));
    const QString session = fields.text(QStringLiteral("session"));
    // The section is checked, case-sensitively, before the session, so an unknown section is a 404
    // even without a valid session. A failed session check is a 401 with a status body.
    if (section != QLatin1String("Listening") && section != QLatin1String("Reading")) {
        return Reply::error(404, QStringLiteral("no test section \"%1\"; use Listening or Reading").arg(section));
    }
    if (m_store.checkSession(id, session) != SessionCheck::Valid) {
        Reply reply = status(QStringLiteral("Fail : Session Expired Please Login"), 401);
        return reply;
    }
    QList<QByteArray> plaintexts;
    // Each test of the section is its own plaintext, sealed under the test-title key.
    for (const TestItem* test : m_catalog.testsOf(section)) {
        plaintexts.append(testTitleJson(*test));
    }
    return Reply::json(PayloadCipher::envelope(plaintexts, m_keys.testTitle));
}

Reply MainApi::listeningTest(const ApiRequest& request) {
    const QString testId = RequestFields::fromBody(request.body).text(QStringLiteral("testid"));
    const TestItem* test = m_catalog.findTest(testId);
    if (!test || test->section != QLatin1String("Listening")) {
        return Reply::error(404, QStringLiteral("no Listening test \"%1\"").arg(testId));
    }
    QList<QByteArray> plaintexts;
    // Each question of every section becomes its own plaintext, in section order and then question
    // order.
    for (const SectionItem& section : test->sections) {
        for (const QuestionItem& question : section.questions) {
            plaintexts.append(listeningQuestionJson(question));
        }
    }
    return Reply::json(PayloadCipher::envelope(plaintexts, m_keys.listeningContent));
}

namespace {

// Section payloads: for an identifier containing "Quiz" each plaintext is a list holding the section object.
QList<QByteArray> sectionPlaintexts(const QList<SectionItem>& sections, const QString& id) {
    QList<QByteArray> plaintexts;
    // Case-sensitive: for an id such as "X-Quiz-1" each section is sent as [ {…} ], while for
    // "X-Test-1" it is sent bare.
    const bool wrap = id.contains(QLatin1String("Quiz"));
    for (const SectionItem& section : sections) {
        const QByteArray object = sectionJson(section, id);
        plaintexts.append(wrap ? '[' + object + ']' : object);
    }
    return plaintexts;
}

} // namespace

Reply MainApi::readingTest(const ApiRequest& request) {
    const QString testId = RequestFields::fromBody(request.body).text(QStringLiteral("testid"));
    const TestItem* test = m_catalog.findTest(testId);
    // The test must exist and be a Reading test; a Listening test id gets the same 404 as an
    // unknown one.
    if (!test || test->section != QLatin1String("Reading")) {
        return Reply::error(404, QStringLiteral("no Reading test \"%1\"").arg(testId));
    }
    return Reply::json(PayloadCipher::envelope(sectionPlaintexts(test->sections, test->id), m_keys.readingContent));
}

Reply MainApi::quizTitles(const ApiRequest& request) {
    const QString part = RequestFields::fromBody(request.body).text(QStringLiteral("quizPart"));
    // Here the part has no space: "Part3" captures "3" and lists quizzesOf(3), while "Part 3" or
    // "Part8" is a 400.
    static const QRegularExpression form(QStringLiteral("^Part([1-7])$"));
    const QRegularExpressionMatch match = form.match(part);
    if (!match.hasMatch()) {
        return Reply::error(400, QStringLiteral("request.quizPart must be Part1 ... Part7, not \"%1\"").arg(part));
    }
    QList<QByteArray> plaintexts;
    for (const QuizItem* quiz : m_catalog.quizzesOf(match.captured(1).toInt())) {
        plaintexts.append(quizTitleJson(*quiz));
    }
    return Reply::json(PayloadCipher::envelope(plaintexts, m_keys.quizTitle));
}

Reply MainApi::quizContent(const ApiRequest& request, bool listening) {
    const QString quizId = RequestFields::fromBody(request.body).text(QStringLiteral("testid"));
    const QuizItem* quiz = m_catalog.findQuiz(quizId);
    // A quiz of the other kind gets the same 404 as a missing one. Both kinds are sealed with the
    // reading content key.
    if (!quiz || quiz->isListening() != listening) {
        return Reply::error(404, QStringLiteral("no %1 quiz \"%2\"")
                                     .arg(listening ? QStringLiteral("Listening") : QStringLiteral("Reading"), quizId));
    }
    return Reply::json(PayloadCipher::envelope(sectionPlaintexts(quiz->sections, quiz->id), m_keys.readingContent));
}

Reply MainApi::saveAttempt(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString testId = fields.nonEmptyText(QStringLiteral("testid"));
    const QString id = fields.nonEmptyText(QStringLiteral("id"));
    // Access is checked before once, so even a replayed reply needs a session of this learner.
    m_access.require(request, id);
    // The lambda runs synchronously inside once and captures fields and the ids by reference. Its
    // body checks run only when the request is not a replay. Errors thrown here leave once before
    // commit, and the 404 reply is not kept because it is not 2xx.
    return m_saves.once(request, id, [&] {
        const QJsonArray answer = fields.array(QStringLiteral("answer"));
        const QJsonArray score = fields.array(QStringLiteral("score"));
        const QString part = fields.text(QStringLiteral("part"));
        const QJsonObject timeUse = fields.objectField(QStringLiteral("timeUse"));
        requireRecordPart(part);
        requireRecordLists(answer, score, timeUse);
        // The id may name a test or a quiz. The catalog is consulted after the body checks, so a
        // malformed body is a 400 even for an unknown id.
        if (!m_catalog.findTest(testId) && !m_catalog.findQuiz(testId)) {
            return Reply::error(404, QStringLiteral("no test or quiz \"%1\"").arg(testId));
        }
        // The lists are stored as compact text, which recordJson later puts back into replies
        // unchanged.
        return savedReply(m_store.saveAttempt(id, testId, part, compact(answer), compact(score), compact(timeUse)));
    });
}

Reply MainApi::getAttempts(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString testId = fields.text(QStringLiteral("testid"));
    const QString id = fields.text(QStringLiteral("id"));
    m_access.require(request, id);
    const QString part = fields.text(QStringLiteral("part"));
    requireRecordPart(part);
    JsonArrayText records;
    for (const AttemptRow& row : m_store.attempts(id, testId, part)) {
        records.add(recordJson(row));
    }
    // Reply shape: {"timestamp": [records]}, with an empty list when nothing matches.
    return Reply::json(JsonObjectText().add(QStringLiteral("timestamp"), records).toJson());
}

Reply MainApi::deleteAttempt(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString testId = fields.text(QStringLiteral("testid"));
    const QString id = fields.text(QStringLiteral("id"));
    m_access.require(request, id);
    const QString part = fields.text(QStringLiteral("part"));
    const QString timestamp = fields.text(QStringLiteral("timestamp"));
    requireRecordPart(part);
    // The timestamp must be all digits before it reaches the store. When no record matches,
    // deletedReply gives a 404.
    requireDigits(timestamp, QStringLiteral("timestamp"));
    return deletedReply(m_store.deleteAttempt(id, testId, part, timestamp));
}

Reply MainApi::finishedQuizzes(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString id = fields.text(QStringLiteral("id"));
    m_access.require(request, id);
    const QString part = fields.text(QStringLiteral("part"));
    requireRecordPart(part);
    QList<QByteArray> plaintexts;
    // Each group is a separate plaintext sealed with the finished-quiz key.
    for (const AttemptGroup& group : m_store.attemptGroups(id, part)) {
        plaintexts.append(finishQuizJson(group));
    }
    return Reply::json(PayloadCipher::envelope(plaintexts, m_keys.finishedQuiz));
}

Reply MainApi::deleteQuizAttempts(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString quizId = fields.text(QStringLiteral("testid"));
    const QString id = fields.text(QStringLiteral("id"));
    m_access.require(request, id);
    const QString part = fields.text(QStringLiteral("part"));
    requireRecordPart(part);
    // Counts as found when at least one attempt was removed; zero removed gives the 404.
    return deletedReply(m_store.deleteAttemptsOf(id, quizId, part) != 0);
}

Reply MainApi::saveQuizFromTest(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString testId = fields.nonEmptyText(QStringLiteral("testid"));
    const QString id = fields.nonEmptyText(QStringLiteral("id"));
    m_access.require(request, id);
    return m_saves.once(request, id, [&] {
        const QJsonArray answer = fields.array(QStringLiteral("answer"));
        const QJsonArray score = fields.array(QStringLiteral("score"));
        const QString quizTitle = fields.nonEmptyText(QStringLiteral("quizTitle"));
        const QJsonObject timeUse = fields.objectField(QStringLiteral("timeUse"));
        // Unlike saveAttempt, there is no part. quizTitle must be non-empty, and the id must name
        // a test; a quiz id gets the 404 below.
        requireRecordLists(answer, score, timeUse);
        if (!m_catalog.findTest(testId)) {
            return Reply::error(404, QStringLiteral("no test \"%1\"").arg(testId));
        }
        return savedReply(
            m_store.saveQuizFromTest(id, testId, quizTitle, compact(answer), compact(score), compact(timeUse)));
    });
}

Reply MainApi::quizFromTestRecords(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString testId = fields.text(QStringLiteral("testid"));
    const QString id = fields.text(QStringLiteral("id"));
    m_access.require(request, id);
    JsonArrayText list;
    for (const AttemptGroup& group : m_store.quizFromTestGroups(id, testId)) {
        // finishQuizJson already returns text, so it goes in with addRaw. This list is sent as
        // plain JSON, not sealed as in finishedQuizzes.
        list.addRaw(finishQuizJson(group));
    }
    return Reply::json(list.toJson());
}

Reply MainApi::deleteQuizFromTest(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString testId = fields.text(QStringLiteral("testid"));
    const QString id = fields.text(QStringLiteral("id"));
    m_access.require(request, id);
    const QString quizTitle = fields.text(QStringLiteral("quizTitle"));
    // quizTitle is passed to the store as read; when nothing is removed the reply is a 404.
    return deletedReply(m_store.deleteQuizFromTest(id, testId, quizTitle) != 0);
}

Reply MainApi::saveFavAnswer(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString id = fields.nonEmptyText(QStringLiteral("id"));
    m_access.require(request, id);
    const QString testId = fields.text(QStringLiteral("testid"));
    const QString part = fields.text(QStringLiteral("part"));
    const QString questionTitle = fields.text(QStringLiteral("questionTitle"));
    const QString displayTitle = fields.text(QStringLiteral("displayTitle"));
    requireFavPart(part);
    // The question must exist in the catalog under testid before anything is saved. The refusal is
    // a JSON text with status 404, like the other saved-answer replies.
    if (!m_catalog.findQuestion(testId, questionTitle)) {
        return jsonText(QStringLiteral("Fail : Question Not Found"), 404);
    }
    m_store.saveFavAnswer(id, part, testId, questionTitle, displayTitle);
    return jsonText(QStringLiteral("success"));
}

Reply MainApi::checkFavAnswer(const ApiRequest& request) {
    const FavQuestion q = favQuestion(request, m_access);
    // Both outcomes are 200; only the text tells a saved answer from one that is not saved.
    return jsonText(m_store.hasFavAnswer(q.id, q.part, q.testId, q.questionTitle) ? QStringLiteral("success")
                                                                                  : QStringLiteral("not saved"));
}

Reply MainApi::deleteFavAnswer(const ApiRequest& request) {
    const FavQuestion q = favQuestion(request, m_access);
    // A missing saved answer is also a 200 with "not found", unlike the 404 that record deletions
    // return.
    return jsonText(m_store.deleteFavAnswer(q.id, q.part, q.testId, q.questionTitle) ? QStringLiteral("success")
                                                                                     : QStringLiteral("not found"));
}

Reply MainApi::favAnswerGroups(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString id = fields.text(QStringLiteral("id"));
    m_access.require(request, id);
    const QString part = fields.text(QStringLiteral("part"));
    requireFavPart(part);
    JsonArrayText list;
    // Each group becomes {"docid": …, "data": {"displayTitle": [{"displayTitle": …}], "favAnswer":
    // [{"questionTitle": …}]}}, the two lists built separately from the group's two title lists.
    for (const FavGroup& group : m_store.favGroups(id, part)) {
        JsonArrayText titles;
        for (const QString& title : group.displayTitles) {
            titles.add(JsonObjectText().add(QStringLiteral("displayTitle"), title));
        }
        JsonArrayText answers;
        for (const QString& title : group.questionTitles) {
            answers.add(JsonObjectText().add(QStringLiteral("questionTitle"), title));
        }
        list.add(JsonObjectText()
                     .add(QStringLiteral("docid"), group.docId)
                     .add(QStringLiteral("data"), JsonObjectText()
                                                      .add(QStringLiteral("displayTitle"), titles)
                                                      .add(QStringLiteral("favAnswer"), answers)));
    }
    return Reply::json(list.toJson());
}

Reply MainApi::favAnswerContent(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString testId = fields.text(QStringLiteral("testid"));
    const QString questionTitle = fields.text(QStringLiteral("questionTitle"));
    const QString part = fields.text(QStringLiteral("part"));
    const QString kind = fields.text(QStringLiteral("testOrQuiz"));
    requireFavPart(part);
    // The application picks the key by the first matching row: Reading test, Listening test, then any quiz
    // whose identifier names RC or LC (both read with the Listening content key).
    QString key;
    if (kind == QLatin1String("Test") && part == QLatin1String("Reading")) {
        key = m_keys.readingContent;
    } else if (kind == QLatin1String("Test") && part == QLatin1String("Listening")) {
        key = m_keys.listeningContent;
    } else if (kind == QLatin1String("Quiz") &&
               (testId.contains(QLatin1String("RC")) || testId.contains(QLatin1String("LC")))) {
        // Example: kind "Quiz" with a testid containing "RC" takes the listening key whatever part
        // says.
        key = m_keys.listeningContent;
    } else {
        // Reached for a Test with a quiz part such as "Part 1", or a Quiz whose id holds neither
        // RC nor LC. The key is chosen before the question is looked up, so this 400 comes before
        // any 404.
        return Reply::error(
            400, QStringLiteral("no content key for part \"%1\" and kind \"%2\" of \"%3\"").arg(part, kind, testId));
    }
    const QuestionItem* question = m_catalog.findQuestion(testId, questionTitle);
    if (!question) {
        return Reply::error(404, QStringLiteral("no question \"%1\" in \"%2\"").arg(questionTitle, testId));
    }
    // The single question is one plaintext sealed under the key chosen above.
    return Reply::json(PayloadCipher::envelope({questionJson(*question)}, key));
}

} // namespace kobalin::service
