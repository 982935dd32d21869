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
    const QVariant stored = co_await SharedPref(*m_preferences).read();
    if (stored.typeId() != QMetaType::QJsonObject)
        co_return;
    QString error;
    if (const auto record = TestCache::fromJson(stored.toJsonObject(), &error))
        m_store->setCachedTest(*record);
}

QCoro::QmlTask ResumeRecord::readIntoStore() {
    return read();
}

TestCache ResumeRecord::recordFromStore() const {
    TestCache record;
    const auto chosen = m_store->selectedTest();
    record.title = chosen.isEmpty() ? QString() : chosen.first().title;
    record.realTestUserAnswer = m_store->userAnswers();
    record.realTestUserScore = m_store->userScores();
    record.audioRemain = audioPositionText(m_store->audioPosition());
    record.timeRemain = m_store->secondsLeftText();
    return record;
}

void ResumeRecord::rewrite() {
    if (!m_preferences || !m_store)
        return;
    [](PreferenceStore* preferences, TestCache record) -> QCoro::Task<> {
        SharedPref pref(*preferences);
        co_await pref.remove();
        co_await pref.save(record.toJson());
    }(m_preferences, recordFromStore());
}

bool ResumeRecord::offersResume(const QString& title) const {
    return m_store && m_store->cachedTest().title == title;
}

} // namespace kobalin
