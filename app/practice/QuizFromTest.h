// A full test taken as a series of quizzes: its sections split into those already taken as a quiz and the
// others. The lists go into the record store, where the quiz-from-test screens read them.
#pragma once

#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "content/TestPart.h"
#include "core/ServerVariable.h"
#include "core/ServiceClient.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;
class RecordAnswerProvider;

// What getTestFromQuizData gives the quiz-from-test screens: the sections to offer, or the failure they show.
struct QuizFromTestResult {
    QList<QuizTopSectionDataAndQuestionDetailsModel> sections;
    QString failure; // empty on success

    bool ok() const { return failure.isEmpty(); }
};

class QuizFromTest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    QuizFromTest(PreferenceStore* preferences, RecordAnswerProvider* records,
                 ServerVariable server = ServerVariable::fromSettings(), QObject* parent = nullptr);
    static QuizFromTest* create(QQmlEngine* engine, QJSEngine*);

    // Loads the test (Reading or Listening loader, which also stores "testId"), refreshes the record store's
    // quizFromTestRecords, and returns the sections already taken as a quiz when `showDone` is set, else the
    // others; the result also replaces the store's quizFromTestSections. A loader that fails (with its own
    // failure) or yields no sections, or a section without questions, fails before any list changes. The
    // requests end when `owner` goes; once this object has gone, an answer still on its way changes nothing.
    QCoro::Task<QuizFromTestResult> getTestFromQuizData(QString detailsLink, bool showDone, TestPart section,
                                                        RequestOwner owner = {});
    // Resolves to {"sections": [...]} or {"failure": text}.
    Q_INVOKABLE QCoro::QmlTask fetchTestFromQuizData(const QString& detailsLink, bool showDone,
                                                     kobalin::testpart::TestPart section);

    // After a quiz of the test was finished: the not-done list is fetched again (not awaited; its requests end
    // with this object) and the record store announces a change, so that the quiz just taken leaves the list
    // behind it.
    void refreshAfterQuiz(const QString& detailsLink, TestPart section);

private:
    PreferenceStore* m_preferences;
    QPointer<RecordAnswerProvider> m_records;
    ServerVariable m_server;
};

} // namespace kobalin
