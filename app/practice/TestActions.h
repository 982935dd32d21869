// What the actions of a test's detail page set up on the prepared attempt before they open the test screen, and
// what the test screen asks of the attempt it runs.
#pragma once

#include "practice/Attempt.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class TestAndQuizProvider;

class TestActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit TestActions(TestAndQuizProvider* store, QObject* parent = nullptr);
    static TestActions* create(QQmlEngine* engine, QJSEngine*);

    // A full attempt: a new attempt with an empty sheet and no clock, or, resuming, the answer sheet and the
    // flags of the resume record.
    Q_INVOKABLE void startFullTest(bool resuming);
    // The answer key: every question with its answer, nothing submitted.
    Q_INVOKABLE void readAnswerKey();

    // The Reading clock's starting value for `attempt`: the full 4500 seconds, or, for a resumed Reading test
    // whose resume record kept them, the seconds left then.
    Q_INVOKABLE int readingStartSeconds(const kobalin::Attempt* attempt) const;
    // The test screen of `attempt` is being built: the expected time becomes the full Reading time (01:15:00),
    // which a saved Reading attempt records beside the time left.
    Q_INVOKABLE void prepareTestScreen(kobalin::Attempt* attempt);
    static constexpr int fullReadingSeconds = 4500;

private:
    TestAndQuizProvider* m_store;
};

} // namespace kobalin
