#include "records/RecordAnswerProvider.h"

#include "KobalinSettings.h"
#include "core/EncryptedRequest.h"
#include "core/Log.h"
#include "core/ServiceClient.h"
#include "crypto/Decoders.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "practice/AnswerSheet.h"
#include "practice/GetListeningTest.h"
#include "practice/GetReadingTest.h"
#include "practice/QmlRecords.h"
#include "records/QuizFromTestSections.h"
#include "records/RecordsForQml.h"
#include "session/PreferenceKeys.h"

#include <QJSValueIterator>
#include <QJsonObject>
#include <QQmlEngine>

namespace kobalin {

namespace {

const QString recordsPath = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/");

void logFailure(const QString& failure) {
    logLine(QLatin1String(logprefix::mainService) + failure);
}

// Every element of `list` read as a Record; one element that does not read fails the whole list.
template <typename Record> std::optional<QList<Record>> readEvery(const QJsonArray& list, QString* failure) {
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
    const QJsonValue records = response.json.toObject().value(QStringLiteral("timestamp"));
    if (!response.json.isObject() || !records.isArray()) {
        *failure = QStringLiteral("expected an object with a \"timestamp\" list, got: ") + response.text.left(200);
        return std::nullopt;
    }
    return readEvery<AnswerRecordModel>(records.toArray(), failure);
}

QJsonValue jsonFromJs(const QJSValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isBool())
        return value.toBool();
    if (value.isNumber())
        return value.toNumber();
    if (value.isNull())
        return QJsonValue::Null;
    return QJsonValue::fromVariant(value.toVariant());
}

// A JavaScript object as a request member, its members in the order they were written; undefined members are
// left out.
OrderedJson orderedFromJs(const QJSValue& object) {
    OrderedJson json;
    QJSValueIterator member(object);
    while (member.hasNext()) {
        member.next();
        if (!member.value().isUndefined())
            json.add(member.name(), jsonFromJs(member.value()));
    }
    return json;
}

// Saves and deletes read nothing of the response: any status from 200 to 299 is "success", even when a body
// labelled JSON does not parse.
QString withoutSpaces(QString text) {
    return text.remove(QLatin1Char(' '));
}

} // namespace

RecordAnswerProvider::RecordAnswerProvider(PreferenceStore* preferences, ServerVariable server, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_server(std::move(server)) {}

RecordAnswerProvider* RecordAnswerProvider::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    return new RecordAnswerProvider(registry ? registry->find<PreferenceStore>() : nullptr);
}

QCoro::Task<QJsonValue> RecordAnswerProvider::preference(const char* key) {
    if (!m_preferences)
        co_return QJsonValue(QJsonValue::Null);
    const std::optional<QString> value = co_await m_preferences->read(QString::fromLatin1(key));
    if (!value)
        co_return QJsonValue(QJsonValue::Null);
    co_return QJsonValue(*value);
}

QCoro::Task<OrderedJson> RecordAnswerProvider::testAndUser() {
    const QJsonValue testId = co_await preference(prefkey::testId);
    const QJsonValue userId = co_await preference(prefkey::userId);
    co_return OrderedJson().add(QStringLiteral("testid"), testId).add(QStringLiteral("id"), userId);
}

QCoro::Task<QString> RecordAnswerProvider::saveAnswerToCloud(QJsonArray answers, QString part, QJsonArray scores,
                                                             OrderedJson timeUse) {
    OrderedJson fields = co_await testAndUser();
    co_return co_await ServiceClient::postForResult(
        m_server.endpoint(recordsPath + QStringLiteral("save")),
        fields.addRaw(QStringLiteral("answer"), answersheet::listToJson(answers))
            .addRaw(QStringLiteral("score"), answersheet::listToJson(scores))
            .add(QStringLiteral("part"), part)
            .add(QStringLiteral("timeUse"), timeUse));
}

QCoro::Task<QList<AnswerRecordModel>> RecordAnswerProvider::getAnswerFromCloud(QString part) {
    OrderedJson fields = co_await testAndUser();
    const ServiceResponse response = co_await ServiceClient::post(
        m_server.endpoint(recordsPath + QStringLiteral("get")), fields.add(QStringLiteral("part"), part));
    QString failure = response.failure;
    std::optional<QList<AnswerRecordModel>> records;
    if (response.ok)
        records = answerRecordsOf(response, &failure);
    if (!records) {
        logFailure(failure);
        co_return {};
    }
    setAnswerRecords(*records);
    co_return *records;
}

QCoro::Task<QString> RecordAnswerProvider::deleteAnswerInCloud(QString part, QString timestamp) {
    OrderedJson fields = co_await testAndUser();
    co_return co_await ServiceClient::postForResult(
        m_server.endpoint(recordsPath + QStringLiteral("delete")),
        fields.add(QStringLiteral("part"), part).add(QStringLiteral("timestamp"), timestamp));
}

QCoro::Task<QList<FinishQuizModel>> RecordAnswerProvider::getQuizAnswerFromCloud(QString part) {
    const QJsonValue userId = co_await preference(prefkey::userId);
    const auto envelope = co_await postForEnvelope(
        m_server.endpoint(recordsPath + QStringLiteral("get-all")),
        OrderedJson().add(QStringLiteral("id"), userId).add(QStringLiteral("part"), withoutSpaces(part)));
    if (!envelope)
        co_return {};
    co_return envelope->decodeEach([](const QString& ciphertext, const QString& iv) {
        return decryptFinishQuizModel(ciphertext, iv, QByteArrayView(settings::finishedQuizKey));
    });
}

QCoro::Task<QString> RecordAnswerProvider::deleteQuizAnswerInCloud(QString part, QString quizId) {
    const QJsonValue userId = co_await preference(prefkey::userId);
    co_return co_await ServiceClient::postForResult(m_server.endpoint(recordsPath + QStringLiteral("delete-quiz")),
                                                    OrderedJson()
                                                        .add(QStringLiteral("testid"), quizId)
                                                        .add(QStringLiteral("id"), userId)
                                                        .add(QStringLiteral("part"), part));
}

QCoro::Task<QString> RecordAnswerProvider::saveQuizFromTestToCloud(QJsonArray answers, QString quizTitle,
                                                                   QJsonArray scores, OrderedJson timeUse) {
    OrderedJson fields = co_await testAndUser();
    co_return co_await ServiceClient::postForResult(
        m_server.endpoint(recordsPath + QStringLiteral("save-quiz-from-test")),
        fields.addRaw(QStringLiteral("answer"), answersheet::listToJson(answers))
            .addRaw(QStringLiteral("score"), answersheet::listToJson(scores))
            .add(QStringLiteral("quizTitle"), quizTitle)
            .add(QStringLiteral("timeUse"), timeUse));
}

QCoro::Task<QList<FinishQuizModel>> RecordAnswerProvider::getQuizFromTestCloud() {
    OrderedJson fields = co_await testAndUser();
    const ServiceResponse response =
        co_await ServiceClient::post(m_server.endpoint(recordsPath + QStringLiteral("get-all-quiz-from-test")), fields);
    QString failure = response.failure;
    std::optional<QList<FinishQuizModel>> records;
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

QCoro::Task<QString> RecordAnswerProvider::deleteQuizFromTestCloud(QString quizTitle) {
    OrderedJson fields = co_await testAndUser();
    co_return co_await ServiceClient::postForResult(
        m_server.endpoint(recordsPath + QStringLiteral("delete-quiz-from-test")),
        fields.add(QStringLiteral("quizTitle"), quizTitle));
}

QCoro::Task<QuizFromTestResult> RecordAnswerProvider::getTestFromQuizData(QString detailsLink, bool showDone,
                                                                          TestPart section) {
    QList<QuizTopSectionDataAndQuestionDetailsModel> sections;
    if (section == TestPart::reading) {
        GetReadingTest loader(m_preferences, m_server);
        sections = co_await loader.getReadingTest(detailsLink);
    } else {
        GetListeningTest loader(m_preferences, m_server);
        sections = co_await loader.getListeningTest(detailsLink);
    }
    QuizFromTestResult result;
    if (!checkQuizFromTestSections(sections, &result.failure))
        co_return result;

    setQuizFromTestRecords({});
    const QList<FinishQuizModel> records = co_await getQuizFromTestCloud();
    setQuizFromTestRecords(records);

    result.sections = selectQuizFromTestSections(sections, takenQuizTitles(records), showDone);
    setQuizFromTestSections(result.sections);
    co_return result;
}

QCoro::QmlTask RecordAnswerProvider::saveAnswer(const QJsonArray& answers, const QString& part,
                                                const QJsonArray& scores, const QJSValue& timeUse) {
    return saveAnswerToCloud(answers, part, scores, orderedFromJs(timeUse));
}

QCoro::QmlTask RecordAnswerProvider::fetchAnswers(const QString& part) {
    return [](RecordAnswerProvider* self, QString testPart) -> QCoro::Task<QVariantList> {
        co_return answerRecordsForQml(co_await self->getAnswerFromCloud(testPart));
    }(this, part);
}

QCoro::QmlTask RecordAnswerProvider::deleteAnswer(const QString& part, const QString& timestamp) {
    return deleteAnswerInCloud(part, timestamp);
}

QCoro::QmlTask RecordAnswerProvider::fetchQuizAnswers(const QString& part) {
    return [](RecordAnswerProvider* self, QString quizPart) -> QCoro::Task<QVariantList> {
        co_return finishQuizzesForQml(co_await self->getQuizAnswerFromCloud(quizPart));
    }(this, part);
}

QCoro::QmlTask RecordAnswerProvider::deleteQuizAnswer(const QString& part, const QString& quizId) {
    return deleteQuizAnswerInCloud(part, quizId);
}

QCoro::QmlTask RecordAnswerProvider::saveQuizFromTest(const QJsonArray& answers, const QString& quizTitle,
                                                      const QJsonArray& scores, const QJSValue& timeUse) {
    return saveQuizFromTestToCloud(answers, quizTitle, scores, orderedFromJs(timeUse));
}

QCoro::QmlTask RecordAnswerProvider::fetchQuizFromTest() {
    return [](RecordAnswerProvider* self) -> QCoro::Task<QVariantList> {
        co_return finishQuizzesForQml(co_await self->getQuizFromTestCloud());
    }(this);
}

QCoro::QmlTask RecordAnswerProvider::deleteQuizFromTest(const QString& quizTitle) {
    return deleteQuizFromTestCloud(quizTitle);
}

QCoro::QmlTask RecordAnswerProvider::fetchTestFromQuizData(const QString& detailsLink, bool showDone,
                                                           testpart::TestPart section) {
    return [](RecordAnswerProvider* self, QString link, bool done, TestPart part) -> QCoro::Task<QVariantMap> {
        const QuizFromTestResult result = co_await self->getTestFromQuizData(link, done, part);
        if (!result.ok())
            co_return QVariantMap{{QStringLiteral("failure"), result.failure}};
        co_return QVariantMap{{QStringLiteral("sections"), sectionsForQml(result.sections)}};
    }(this, detailsLink, showDone, section);
}

void RecordAnswerProvider::notifyListeners() {
    emit changed();
}

void RecordAnswerProvider::setAnswerRecords(const QList<AnswerRecordModel>& value) {
    if (m_answerRecords == value)
        return;
    m_answerRecords = value;
    emit answerRecordsChanged();
}

void RecordAnswerProvider::setQuizFromTestRecords(const QList<FinishQuizModel>& value) {
    if (m_quizFromTestRecords == value)
        return;
    m_quizFromTestRecords = value;
    emit quizFromTestRecordsChanged();
}

void RecordAnswerProvider::setQuizFromTestSections(const QList<QuizTopSectionDataAndQuestionDetailsModel>& value) {
    if (m_quizFromTestSections == value)
        return;
    m_quizFromTestSections = value;
    emit quizFromTestSectionsChanged();
}

QVariantList RecordAnswerProvider::answerRecordItems() const {
    return answerRecordsForQml(m_answerRecords);
}

QVariantList RecordAnswerProvider::quizFromTestRecordItems() const {
    return finishQuizzesForQml(m_quizFromTestRecords);
}

QVariantList RecordAnswerProvider::quizFromTestSectionItems() const {
    return sectionsForQml(m_quizFromTestSections);
}

} // namespace kobalin
