// When the resume record is read, offered and rewritten.
#pragma once

#include "practice/Attempt.h"
#include "practice/TestCache.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;
class TestAndQuizProvider;

class ResumeRecord : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    ResumeRecord(PreferenceStore* preferences, TestAndQuizProvider* store, QObject* parent = nullptr);
    static ResumeRecord* create(QQmlEngine* engine, QJSEngine*);

    // Reads the stored record into the store's `cachedTest`; with no readable record `cachedTest` keeps its
    // earlier value.
    QCoro::Task<> read();
    Q_INVOKABLE QCoro::QmlTask readIntoStore();

    // The record `attempt` would write now: the chosen test's title, the answer sheet, the Listening position,
    // the Reading clock's seconds and, when there are any, the flagged questions.
    TestCache recordOf(const Attempt& attempt) const;
    // Replaces the stored record with recordOf(attempt), without waiting for the store to finish.
    Q_INVOKABLE void rewrite(const kobalin::Attempt* attempt);

    // True when the method dialog offers to resume `title`.
    Q_INVOKABLE bool offersResume(const QString& title) const;

private:
    PreferenceStore* m_preferences;
    TestAndQuizProvider* m_store;
};

} // namespace kobalin
