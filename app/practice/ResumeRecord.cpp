/*
 * Keeps the resume record in the preference store, through SharedPref, and a copy of it in
 * TestAndQuizProvider's cachedTest. read decodes the stored object with TestCache::fromJson and
 * updates the store only when decoding succeeds. rewrite builds a record from an attempt with
 * recordOf and replaces the stored one. offersResume compares a title with the cached copy.
 */
#include "practice/ResumeRecord.h"

#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "practice/SharedPref.h"
#include "practice/StoreAccess.h"
#include "practice/TestAndQuizProvider.h"

#include <QJsonObject>

namespace kobalin {

ResumeRecord::ResumeRecord(PreferenceStore* preferences, TestAndQuizProvider* store, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_store(store) {}

ResumeRecord* ResumeRecord::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    return new ResumeRecord(registry ? registry->find<PreferenceStore>() : nullptr,
                            singletonOf<TestAndQuizProvider>(engine, "TestAndQuizProvider"));
}

QCoro::Task<> ResumeRecord::read() {
    if (!m_preferences || !m_store)
        co_return;
    // SharedPref::read gives an empty QString when nothing readable is stored, which the type
    // check below turns away.
    const QVariant stored = co_await SharedPref(*m_preferences).read();
    if (stored.typeId() != QMetaType::QJsonObject)
        co_return;
    QString error;
    // A record that fails to decode is dropped; its error text is not used.
    if (const auto record = TestCache::fromJson(stored.toJsonObject(), &error))
        m_store->setCachedTest(*record);
}

QCoro::QmlTask ResumeRecord::readIntoStore() {
    return read();
}

TestCache ResumeRecord::recordOf(const Attempt& attempt) const {
    TestCache record;
    // With no store or no selected test, the title is empty.
    const auto chosen = m_store ? m_store->selectedTest() : QList<ActualTestTitleDataModel>();
    record.title = chosen.isEmpty() ? QString() : chosen.first().title;
    record.realTestUserAnswer = attempt.userAnswers();
    record.realTestUserScore = attempt.userScores();
    record.audioRemain = audioPositionText(attempt.audioPosition());
    record.timeRemain = attempt.secondsLeftText();
    // With no flags, flaggedQuestions keeps the value a new TestCache starts with.
    if (!attempt.flaggedQuestions().isEmpty())
        record.flaggedQuestions = QJsonArray::fromStringList(attempt.flaggedQuestions());
    return record;
}

void ResumeRecord::rewrite(const Attempt* attempt) {
    if (!m_preferences || !attempt)
        return;
    // The coroutine takes the preferences and the record as parameters so they live in its frame
    // after rewrite returns; the old record is removed before the new one is saved.
    [](PreferenceStore* preferences, TestCache record) -> QCoro::Task<> {
        SharedPref pref(*preferences);
        co_await pref.remove();
        co_await pref.save(record.toJson());
    }(m_preferences, recordOf(*attempt));
}

bool ResumeRecord::offersResume(const QString& title) const {
    // An empty title matches a cached record whose title is also empty; with no store the answer
    // is false.
    return m_store && m_store->cachedTest().title == title;
}

} // namespace kobalin
