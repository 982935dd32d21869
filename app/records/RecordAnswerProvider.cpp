/*
 * Serves the records screen and the record and quiz endpoints to QML. A fetch of recordList chains
 * three steps: PendingSaves::retry(), then PendingSaves::pendingRecords() for the screen's part,
 * then the server's records. The pending rows come first and the server rows follow. The store
 * follows PendingSaves::confirmed and fetches recordList again for a matching save.
 * m_sendKeptSaves is consumed by each fetch, and m_fetchesSendingKept holds off those refetches
 * while a fetch is still sending the kept saves. The other QML faces forward to GetAnswerRecord.
 */
#include "records/RecordAnswerProvider.h"

#include "content/QuestionsForQml.h"
#include "content/RecordsForQml.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "records/PendingSaves.h"
#include "session/PreferenceKeys.h"

#include <QJSValueIterator>
#include <QQmlEngine>

#include <utility>

namespace kobalin {

namespace {

QJsonValue jsonFromJs(const QJSValue& value) {
    // The checks run in this order so that strings, booleans, numbers and null map directly.
    // Anything else, such as an object or an array, goes through QVariant.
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
    // Each member is visited in the order it was written. For {userOnTime: "5", timeUse:
    // undefined}, only userOnTime is added.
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
    : QObject(parent), m_preferences(preferences), m_requests(preferences, std::move(server)),
      m_recordList(new LoadedList(this)) {
    // recordList is a child of this object, so the `this` the fetch captures outlives the list.
    m_recordList->setFetch([this] { return fetchRecordRows(); });
}

RecordAnswerProvider* RecordAnswerProvider::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    auto* store = new RecordAnswerProvider(registry ? registry->find<PreferenceStore>() : nullptr);
    // qmlTypeId returns -1 when the type is not registered. The store then follows no saves, and
    // its fetches neither send nor list kept saves.
    const int pendingType = qmlTypeId("Kobalin", 1, 0, "PendingSaves");
    if (pendingType >= 0)
        store->followSaves(engine->singletonInstance<PendingSaves*>(pendingType));
    return store;
}

void RecordAnswerProvider::followSaves(PendingSaves* pending) {
    if (m_pending)
        disconnect(m_pending, nullptr, this, nullptr);
    m_pending = pending;
    if (pending)
        connect(pending, &PendingSaves::confirmed, this, &RecordAnswerProvider::recordSaved);
}

void RecordAnswerProvider::openRecords(const QString& part, QObject* viewer) {
    // The part is stored before reload(), because the fetch reads m_recordsPart.
    m_recordsPart = part;
    m_sendKeptSaves = true;
    m_recordList->clear();
    m_recordList->watch(viewer);
    m_recordList->reload();
}

void RecordAnswerProvider::recordSaved(const RecordSave& save) {
    // A fetch still sending the kept saves lists the records after that, this save's included.
    if (!m_recordList->watched() || m_fetchesSendingKept > 0)
        return;
    // Only a save to the "save" endpoint for the shown part and the test id read by the last fetch
    // triggers a refetch.
    if (save.endpoint != QLatin1String("save") || save.value(QStringLiteral("part")).toString() != m_recordsPart ||
        save.value(QStringLiteral("testid")).toString() != m_recordsTestId)
        return;
    // This refetch skips sending the kept saves; fetchRecordRows() restores the flag for the fetch
    // after it.
    m_sendKeptSaves = false;
    m_recordList->reload();
}

QCoro::Task<LoadedList::Fetched> RecordAnswerProvider::fetchRecordRows() {
    const QPointer<RecordAnswerProvider> alive(this);
    // The part is copied before any await, so a later openRecords() for another part cannot change
    // this fetch.
    const QString part = m_recordsPart;
    // std::exchange reads the flag and sets it back to true in one step, so a false value skips
    // only one fetch.
    const bool sendKept = std::exchange(m_sendKeptSaves, true);
    QVariantList shown;
    if (sendKept && m_pending) {
        // While the counter is above zero, recordSaved() ignores confirmations that this pass
        // causes, because this fetch lists the result afterwards anyway.
        ++m_fetchesSendingKept;
        co_await m_pending->retry();
        if (!alive)
            co_return {};
        --m_fetchesSendingKept;
    }
    if (m_pending) {
        shown = co_await m_pending->pendingRecords(part);
        if (!alive)
            co_return {};
    }
    std::optional<QString> testId;
    if (m_preferences) {
        testId = co_await m_preferences->read(QString::fromLatin1(prefkey::testId));
        if (!alive)
            co_return {};
    }
    // An empty id is stored when nothing is read, and recordSaved() compares against this value.
    m_recordsTestId = testId.value_or(QString());
    const std::optional<QList<AnswerRecordModel>> records = co_await m_requests.getAnswerFromCloud(part);
    if (!alive)
        co_return {};
    if (!records)
        co_return {std::nullopt, QStringLiteral("the records of the test could not be fetched")};
    setAnswerRecords(*records);
    // The server rows follow the pending ones.
    shown += answerRecordsForQml(*records);
    co_return {shown, QString()};
}

QCoro::Task<QList<AnswerRecordModel>> RecordAnswerProvider::getAnswerFromCloud(QString part) {
    const std::optional<QList<AnswerRecordModel>> records = co_await m_requests.getAnswerFromCloud(part);
    // On failure the list is empty and answerRecords keeps its old value.
    if (!records)
        co_return {};
    setAnswerRecords(*records);
    co_return *records;
}

QCoro::QmlTask RecordAnswerProvider::saveAnswer(const QJsonArray& answers, const QString& part,
                                                const QJsonArray& scores, const QJSValue& timeUse) {
    // The time-use object keeps its members in the order they were written.
    return m_requests.saveAnswerToCloud(answers, part, scores, orderedFromJs(timeUse));
}

QCoro::QmlTask RecordAnswerProvider::fetchAnswers(const QString& part) {
    // The part is a parameter, so it is copied into the coroutine frame and outlives the QML call.
    return [](RecordAnswerProvider* self, QString testPart) -> QCoro::Task<QVariantList> {
        co_return answerRecordsForQml(co_await self->getAnswerFromCloud(testPart));
    }(this, part);
}

QCoro::QmlTask RecordAnswerProvider::deleteAnswer(const QString& part, const QString& timestamp) {
    return m_requests.deleteAnswerInCloud(part, timestamp);
}

QCoro::QmlTask RecordAnswerProvider::deleteRecord(const QString& part, const QString& timestamp, QObject* owner) {
    return [](RecordAnswerProvider* self, QString recordPart, QString stamp,
              RequestOwner waiting) -> QCoro::Task<QString> {
        const QPointer<RecordAnswerProvider> alive(self);
        const QString result = co_await self->m_requests.deleteAnswerInCloud(recordPart, stamp, waiting);
        // Once the owner is gone, the delete's result is returned without fetching.
        if (!alive || waiting.gone())
            co_return result;
        // The list is fetched again without sending the kept saves, and the result is returned
        // only after that fetch is awaited.
        self->m_sendKeptSaves = false;
        co_await self->m_recordList->load();
        co_return result;
    }(this, part, timestamp, RequestOwner(owner));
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
    // Equal lists emit no notification; the two setters below do the same.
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
    // The list is converted again on every read of the property.
    return answerRecordsForQml(m_answerRecords);
}

QVariantList RecordAnswerProvider::quizFromTestRecordItems() const {
    return finishQuizzesForQml(m_quizFromTestRecords);
}

QVariantList RecordAnswerProvider::quizFromTestSectionItems() const {
    return sectionsForQml(m_quizFromTestSections);
}

} // namespace kobalin
