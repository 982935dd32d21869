#include "records/RecordAnswerProvider.h"

#include "content/QuestionsForQml.h"
#include "content/RecordsForQml.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "records/PendingSaves.h"

#include <QJSValueIterator>
#include <QQmlEngine>

namespace kobalin {

namespace {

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

} // namespace

RecordAnswerProvider::RecordAnswerProvider(PreferenceStore* preferences, ServerVariable server, QObject* parent)
    : QObject(parent), m_requests(preferences, std::move(server)) {}

RecordAnswerProvider* RecordAnswerProvider::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    return new RecordAnswerProvider(registry ? registry->find<PreferenceStore>() : nullptr);
}

QCoro::Task<QList<AnswerRecordModel>> RecordAnswerProvider::getAnswerFromCloud(QString part) {
    const std::optional<QList<AnswerRecordModel>> records = co_await m_requests.getAnswerFromCloud(part);
    if (!records)
        co_return {};
    setAnswerRecords(*records);
    co_return *records;
}

QCoro::QmlTask RecordAnswerProvider::saveAnswer(const QJsonArray& answers, const QString& part,
                                                const QJsonArray& scores, const QJSValue& timeUse) {
    return m_requests.saveAnswerToCloud(answers, part, scores, orderedFromJs(timeUse));
}

QCoro::QmlTask RecordAnswerProvider::fetchAnswers(const QString& part) {
    return [](RecordAnswerProvider* self, QString testPart) -> QCoro::Task<QVariantList> {
        co_return answerRecordsForQml(co_await self->getAnswerFromCloud(testPart));
    }(this, part);
}

QCoro::QmlTask RecordAnswerProvider::fetchRecords(const QString& part, PendingSaves* pending) {
    return [](RecordAnswerProvider* self, QString testPart, QPointer<PendingSaves> kept) -> QCoro::Task<QVariantList> {
        QVariantList shown;
        if (kept) {
            co_await kept->retry();
            if (kept)
                shown = co_await kept->pendingRecords(testPart);
        }
        const QList<AnswerRecordModel> records = co_await self->getAnswerFromCloud(testPart);
        shown += answerRecordsForQml(records);
        co_return shown;
    }(this, part, pending);
}

QCoro::QmlTask RecordAnswerProvider::deleteAnswer(const QString& part, const QString& timestamp) {
    return m_requests.deleteAnswerInCloud(part, timestamp);
}

QCoro::QmlTask RecordAnswerProvider::fetchQuizAnswers(const QString& part) {
    return [](RecordAnswerProvider* self, QString quizPart) -> QCoro::Task<QVariantList> {
        co_return finishQuizzesForQml(co_await self->m_requests.getQuizAnswerFromCloud(quizPart));
    }(this, part);
}

QCoro::QmlTask RecordAnswerProvider::deleteQuizAnswer(const QString& part, const QString& quizId) {
    return m_requests.deleteQuizAnswerInCloud(part, quizId);
}

QCoro::QmlTask RecordAnswerProvider::saveQuizFromTest(const QJsonArray& answers, const QString& quizTitle,
                                                      const QJsonArray& scores, const QJSValue& timeUse) {
    return m_requests.saveQuizFromTestToCloud(answers, quizTitle, scores, orderedFromJs(timeUse));
}

QCoro::QmlTask RecordAnswerProvider::fetchQuizFromTest() {
    return [](RecordAnswerProvider* self) -> QCoro::Task<QVariantList> {
        co_return finishQuizzesForQml(co_await self->m_requests.getQuizFromTestCloud());
    }(this);
}

QCoro::QmlTask RecordAnswerProvider::deleteQuizFromTest(const QString& quizTitle) {
    return m_requests.deleteQuizFromTestCloud(quizTitle);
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
