// A full test taken as a series of quizzes: its sections split into those already taken as a quiz and the
// others. The lists go into the record store, where the quiz-from-test screens read them. The test is downloaded
// once per visit (from choosing to take it as quizzes until the learner chooses so again); when a quiz of it is
// saved, only the records are fetched again and the held test is cut anew.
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

class AttemptSubmission;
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

    // Loads the test (Reading or Listening loader, which also stores "testId"; not again while the same test of
    // the same section is held from this visit), refreshes the record store's
    // quizFromTestRecords, and returns the sections already taken as a quiz when `showDone` is set, else the
    // others; the result also replaces the store's quizFromTestSections. A loader that fails (with its own
    // failure) or yields no sections, or a section without questions, fails before any list changes. The
    // requests end when `owner` goes; once this object has gone, an answer still on its way changes nothing.
    QCoro::Task<QuizFromTestResult> getTestFromQuizData(QString detailsLink, bool showDone, TestPart section,
                                                        RequestOwner owner = {});
    // Resolves to {"sections": [...]} or {"failure": text}.
    Q_INVOKABLE QCoro::QmlTask fetchTestFromQuizData(const QString& detailsLink, bool showDone,
                                                     kobalin::testpart::TestPart section);

    // A new visit: the held test is dropped, the next getTestFromQuizData downloads it.
    void forgetTest();
    // Every quiz from a test that `submission` announces saved fetches the test's records again (not awaited;
    // the request ends with this object), then takenChanged.
    void followSaves(const AttemptSubmission* submission);
    // The held test's sections cut by the record store's quizFromTestRecords: those taken when `showDone`, else the
    // others; empty when no test is held.
    QList<QuizTopSectionDataAndQuestionDetailsModel> heldSections(bool showDone) const;

signals:
    // The records of the held test were fetched again after a quiz of it was saved.
    void takenChanged();

private:
    QCoro::Task<> reloadTaken();

    PreferenceStore* m_preferences;
    QPointer<RecordAnswerProvider> m_records;
    ServerVariable m_server;
    // The test of this visit, once downloaded and checked.
    QString m_heldLink;
    TestPart m_heldSection = TestPart::listening;
    QList<QuizTopSectionDataAndQuestionDetailsModel> m_heldSections;
};

} // namespace kobalin
