// The application-wide store of the learner's attempt records on the main service: saves, lists and deletes the
// records of tests and part quizzes and of quizzes built from a test, and keeps the lists the records screen and
// the quiz-from-test screens show.
//
// Every request reads "testId" and "userId" from the preferences when it is sent; a missing preference goes out
// as JSON null. Request failures never escape: savers and deleters return "success" for any status 200-299 (the
// body is not read) or "fail", readers an empty list, each failure with one log line "error " + cause. No
// operation announces a change (changed()); callers that need screens to rebuild call notifyListeners(). Setting
// a list field still notifies its own property.
#pragma once

#include "content/AnswerRecordModel.h"
#include "content/FinishQuizModel.h"
#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "content/TestPart.h"
#include "core/OrderedJson.h"
#include "core/ServerVariable.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QJSValue>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;

// What getTestFromQuizData gives the quiz-from-test screens: the sections to offer, or the failure they show.
struct QuizFromTestResult {
    QList<QuizTopSectionDataAndQuestionDetailsModel> sections;
    QString failure; // empty on success

    bool ok() const { return failure.isEmpty(); }
};

class RecordAnswerProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The records of the test shown on the records screen, in server order.
    Q_PROPERTY(QList<kobalin::AnswerRecordModel> answerRecords READ answerRecords WRITE setAnswerRecords NOTIFY
                   answerRecordsChanged)
    // The quiz-from-test records of the current test, and the sections offered as quizzes.
    Q_PROPERTY(QList<kobalin::FinishQuizModel> quizFromTestRecords READ quizFromTestRecords WRITE setQuizFromTestRecords
                   NOTIFY quizFromTestRecordsChanged)
    Q_PROPERTY(QList<kobalin::QuizTopSectionDataAndQuestionDetailsModel> quizFromTestSections READ quizFromTestSections
                   WRITE setQuizFromTestSections NOTIFY quizFromTestSectionsChanged)

    // The same lists as plain JavaScript values for views (objects with the JSON keys; absent members undefined).
    Q_PROPERTY(QVariantList answerRecordItems READ answerRecordItems NOTIFY answerRecordsChanged)
    Q_PROPERTY(QVariantList quizFromTestRecordItems READ quizFromTestRecordItems NOTIFY quizFromTestRecordsChanged)
    Q_PROPERTY(QVariantList quizFromTestSectionItems READ quizFromTestSectionItems NOTIFY quizFromTestSectionsChanged)

public:
    explicit RecordAnswerProvider(PreferenceStore* preferences, ServerVariable server = ServerVariable::fromSettings(),
                                  QObject* parent = nullptr);
    static RecordAnswerProvider* create(QQmlEngine* engine, QJSEngine*);

    // Test and part-quiz records.
    // Body members in order: testid, id, answer, score, part, timeUse. The server stamps the record.
    QCoro::Task<QString> saveAnswerToCloud(QJsonArray answers, QString part, QJsonArray scores, OrderedJson timeUse);
    // The records of the "testId" test in `part`; on success they also replace answerRecords. One malformed
    // record fails the whole response: the empty list, answerRecords left as it was.
    QCoro::Task<QList<AnswerRecordModel>> getAnswerFromCloud(QString part);
    // Deletes the record stamped `timestamp`. Body: testid, id, part, timestamp.
    QCoro::Task<QString> deleteAnswerInCloud(QString part, QString timestamp);
    // The records of every test or quiz of `part` (sent with every space removed, "Part 1" → "Part1"),
    // decrypted one entry at a time: an entry that does not decrypt or read is skipped. Not stored.
    QCoro::Task<QList<FinishQuizModel>> getQuizAnswerFromCloud(QString part);
    // Deletes every record of the quiz `quizId`. Body: testid (= quizId), id, part.
    QCoro::Task<QString> deleteQuizAnswerInCloud(QString part, QString quizId);

    // Quiz-from-test records.
    // Body members in order: testid, id, answer, score, quizTitle, timeUse.
    QCoro::Task<QString> saveQuizFromTestToCloud(QJsonArray answers, QString quizTitle, QJsonArray scores,
                                                 OrderedJson timeUse);
    // The records of the "testId" test, one entry per quiz title. One malformed entry fails the whole response.
    // Not stored: the caller decides.
    QCoro::Task<QList<FinishQuizModel>> getQuizFromTestCloud();
    // Deletes every record of `quizTitle`. Body: testid, id, quizTitle.
    QCoro::Task<QString> deleteQuizFromTestCloud(QString quizTitle);

    // The sections of a test offered as quizzes: loads the test (Reading or Listening loader, which also stores
    // "testId"), refreshes quizFromTestRecords, and returns the sections already taken as a quiz when `showDone`
    // is set, else the others; the result also replaces quizFromTestSections. A loader that yields no sections,
    // or a section without questions, fails before any field changes.
    QCoro::Task<QuizFromTestResult> getTestFromQuizData(QString detailsLink, bool showDone, TestPart section);

    // For QML. The save and delete faces resolve to "success" or "fail"; the list faces to plain lists. A
    // time-use object from QML keeps the order in which its members were written.
    Q_INVOKABLE QCoro::QmlTask saveAnswer(const QJsonArray& answers, const QString& part, const QJsonArray& scores,
                                          const QJSValue& timeUse);
    Q_INVOKABLE QCoro::QmlTask fetchAnswers(const QString& part);
    Q_INVOKABLE QCoro::QmlTask deleteAnswer(const QString& part, const QString& timestamp);
    Q_INVOKABLE QCoro::QmlTask fetchQuizAnswers(const QString& part);
    Q_INVOKABLE QCoro::QmlTask deleteQuizAnswer(const QString& part, const QString& quizId);
    Q_INVOKABLE QCoro::QmlTask saveQuizFromTest(const QJsonArray& answers, const QString& quizTitle,
                                                const QJsonArray& scores, const QJSValue& timeUse);
    Q_INVOKABLE QCoro::QmlTask fetchQuizFromTest();
    Q_INVOKABLE QCoro::QmlTask deleteQuizFromTest(const QString& quizTitle);
    // Resolves to {"sections": [...]} or {"failure": text}.
    Q_INVOKABLE QCoro::QmlTask fetchTestFromQuizData(const QString& detailsLink, bool showDone,
                                                     kobalin::testpart::TestPart section);

    // Announces a change: emits changed().
    Q_INVOKABLE void notifyListeners();

    QList<AnswerRecordModel> answerRecords() const { return m_answerRecords; }
    void setAnswerRecords(const QList<AnswerRecordModel>& value);
    QList<FinishQuizModel> quizFromTestRecords() const { return m_quizFromTestRecords; }
    void setQuizFromTestRecords(const QList<FinishQuizModel>& value);
    QList<QuizTopSectionDataAndQuestionDetailsModel> quizFromTestSections() const { return m_quizFromTestSections; }
    void setQuizFromTestSections(const QList<QuizTopSectionDataAndQuestionDetailsModel>& value);

    QVariantList answerRecordItems() const;
    QVariantList quizFromTestRecordItems() const;
    QVariantList quizFromTestSectionItems() const;

signals:
    void changed(); // the store announces a change

    void answerRecordsChanged();
    void quizFromTestRecordsChanged();
    void quizFromTestSectionsChanged();

private:
    // The first two members of most record requests: "testid" and "id" from the preferences.
    QCoro::Task<OrderedJson> testAndUser();
    // A preference as sent: the text, or null when absent.
    QCoro::Task<QJsonValue> preference(const char* key);

    PreferenceStore* m_preferences;
    ServerVariable m_server;
    QList<AnswerRecordModel> m_answerRecords;
    QList<FinishQuizModel> m_quizFromTestRecords;
    QList<QuizTopSectionDataAndQuestionDetailsModel> m_quizFromTestSections;
};

} // namespace kobalin
