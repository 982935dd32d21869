// The application-wide store of the learner's attempt records on the main service: it keeps the lists the
// records screen and the quiz-from-test screens show, and gives QML the record endpoints (GetAnswerRecord).
//
// The records screen binds `recordList`: the attempts of one test, those still waiting among the kept saves first.
// The store fetches it when the screen opens it and, while that screen is there, again once the service confirms a
// save of that test (PendingSaves::confirmed): the screen never fetches by itself.
//
// No operation announces a change (changed()); callers that need screens to rebuild call notifyListeners().
// Setting a list still notifies its own property.
#pragma once

#include "content/AnswerRecordModel.h"
#include "content/FinishQuizModel.h"
#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "core/LoadedList.h"
#include "core/ServerVariable.h"
#include "records/GetAnswerRecord.h"
#include "records/PendingSaves.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QJSValue>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;

class RecordAnswerProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The records of the test shown on the records screen, in server order.
    Q_PROPERTY(QList<kobalin::AnswerRecordModel> answerRecords READ answerRecords NOTIFY answerRecordsChanged)
    // The quiz-from-test records of the current test, and the sections offered as quizzes.
    Q_PROPERTY(
        QList<kobalin::FinishQuizModel> quizFromTestRecords READ quizFromTestRecords NOTIFY quizFromTestRecordsChanged)
    Q_PROPERTY(QList<kobalin::QuizTopSectionDataAndQuestionDetailsModel> quizFromTestSections READ quizFromTestSections
                   NOTIFY quizFromTestSectionsChanged)

    // The same lists as plain JavaScript values for views (objects with the JSON keys; absent members undefined).
    Q_PROPERTY(QVariantList answerRecordItems READ answerRecordItems NOTIFY answerRecordsChanged)
    Q_PROPERTY(QVariantList quizFromTestRecordItems READ quizFromTestRecordItems NOTIFY quizFromTestRecordsChanged)
    Q_PROPERTY(QVariantList quizFromTestSectionItems READ quizFromTestSectionItems NOTIFY quizFromTestSectionsChanged)
    // The records screen's list (see openRecords): rows as the screen shows them, kept saves marked "pending".
    Q_PROPERTY(kobalin::LoadedList* recordList READ recordList CONSTANT)

public:
    explicit RecordAnswerProvider(PreferenceStore* preferences, ServerVariable server = ServerVariable::fromSettings(),
                                  QObject* parent = nullptr);
    static RecordAnswerProvider* create(QQmlEngine* engine, QJSEngine*);
    // Where the records are asked for (the build's main service unless a test points it at its own).
    void setServer(ServerVariable server) { m_requests = GetAnswerRecord(m_preferences, std::move(server)); }

    // The records of the "testId" test in `part`; on success they also replace answerRecords. One malformed
    // record fails the whole response: the empty list, answerRecords left as it was.
    QCoro::Task<QList<AnswerRecordModel>> getAnswerFromCloud(QString part);

    // For QML. The save and delete faces resolve to "success" or "fail"; the list faces to plain lists. A
    // time-use object from QML keeps the order in which its members were written.
    Q_INVOKABLE QCoro::QmlTask saveAnswer(const QJsonArray& answers, const QString& part, const QJsonArray& scores,
                                          const QJSValue& timeUse);
    Q_INVOKABLE QCoro::QmlTask fetchAnswers(const QString& part);
    // The records screen `viewer` shows the records of the "testId" test in `part`: recordList is emptied and
    // fetched. A fetch first sends the signed-in user's kept saves again, then lists the attempts of the test still
    // kept (marked "pending", newest first), then the server's records in its order (getAnswerFromCloud). While
    // `viewer` lives, a confirmed save of that test in `part` fetches the list again (without sending the kept
    // saves: the save just confirmed was one of them, or a fresh one).
    Q_INVOKABLE void openRecords(const QString& part, QObject* viewer);
    // Follows the confirmed saves of `pending` (its kept saves are also sent again and listed by recordList).
    void followSaves(PendingSaves* pending);
    Q_INVOKABLE QCoro::QmlTask deleteAnswer(const QString& part, const QString& timestamp);
    // The records screen's delete: deletes the record stamped `timestamp`, then fetches recordList again; resolves
    // to the delete's "success" or "fail". The delete belongs to `owner`: once it has gone (the learner left the
    // wait) the request is aborted and nothing is fetched.
    Q_INVOKABLE QCoro::QmlTask deleteRecord(const QString& part, const QString& timestamp, QObject* owner);
    Q_INVOKABLE QCoro::QmlTask fetchQuizAnswers(const QString& part);
    Q_INVOKABLE QCoro::QmlTask deleteQuizAnswer(const QString& part, const QString& quizId);
    Q_INVOKABLE QCoro::QmlTask saveQuizFromTest(const QJsonArray& answers, const QString& quizTitle,
                                                const QJsonArray& scores, const QJSValue& timeUse);
    Q_INVOKABLE QCoro::QmlTask fetchQuizFromTest();
    Q_INVOKABLE QCoro::QmlTask deleteQuizFromTest(const QString& quizTitle);

    // Announces a change: emits changed().
    Q_INVOKABLE void notifyListeners();

    QList<AnswerRecordModel> answerRecords() const { return m_answerRecords; }
    void setAnswerRecords(const QList<AnswerRecordModel>& value);
    QList<FinishQuizModel> quizFromTestRecords() const { return m_quizFromTestRecords; }
    void setQuizFromTestRecords(const QList<FinishQuizModel>& value);
    QList<QuizTopSectionDataAndQuestionDetailsModel> quizFromTestSections() const { return m_quizFromTestSections; }
    void setQuizFromTestSections(const QList<QuizTopSectionDataAndQuestionDetailsModel>& value);

    LoadedList* recordList() const { return m_recordList; }
    QVariantList answerRecordItems() const;
    QVariantList quizFromTestRecordItems() const;
    QVariantList quizFromTestSectionItems() const;

signals:
    void changed(); // the store announces a change

    void answerRecordsChanged();
    void quizFromTestRecordsChanged();
    void quizFromTestSectionsChanged();

private:
    // recordList's fetch.
    QCoro::Task<LoadedList::Fetched> fetchRecordRows();
    // A save the service confirmed: recordList is fetched again when a screen shows the records it belongs to.
    void recordSaved(const RecordSave& save);

    PreferenceStore* m_preferences;
    GetAnswerRecord m_requests;
    QPointer<PendingSaves> m_pending;
    LoadedList* m_recordList;
    QString m_recordsPart;        // the part recordList shows
    QString m_recordsTestId;      // and the test, as its last fetch read "testId"
    bool m_sendKeptSaves = true;  // the next fetch of recordList sends the kept saves again first
    int m_fetchesSendingKept = 0; // fetches of recordList still sending the kept saves: their list comes after
    QList<AnswerRecordModel> m_answerRecords;
    QList<FinishQuizModel> m_quizFromTestRecords;
    QList<QuizTopSectionDataAndQuestionDetailsModel> m_quizFromTestSections;
};

} // namespace kobalin
