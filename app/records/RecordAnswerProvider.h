// The application-wide store of the learner's attempt records on the main service: it keeps the lists the
// records screen and the quiz-from-test screens show, and gives QML the record endpoints (GetAnswerRecord).
//
// No operation announces a change (changed()); callers that need screens to rebuild call notifyListeners().
// Setting a list still notifies its own property.
#pragma once

#include "content/AnswerRecordModel.h"
#include "content/FinishQuizModel.h"
#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "core/ServerVariable.h"
#include "records/GetAnswerRecord.h"
#include "records/PendingSaves.h"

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

public:
    explicit RecordAnswerProvider(PreferenceStore* preferences, ServerVariable server = ServerVariable::fromSettings(),
                                  QObject* parent = nullptr);
    static RecordAnswerProvider* create(QQmlEngine* engine, QJSEngine*);

    // The records of the "testId" test in `part`; on success they also replace answerRecords. One malformed
    // record fails the whole response: the empty list, answerRecords left as it was.
    QCoro::Task<QList<AnswerRecordModel>> getAnswerFromCloud(QString part);

    // For QML. The save and delete faces resolve to "success" or "fail"; the list faces to plain lists. A
    // time-use object from QML keeps the order in which its members were written.
    Q_INVOKABLE QCoro::QmlTask saveAnswer(const QJsonArray& answers, const QString& part, const QJsonArray& scores,
                                          const QJSValue& timeUse);
    Q_INVOKABLE QCoro::QmlTask fetchAnswers(const QString& part);
    // The records screen: first the signed-in user's kept saves are sent again, then the records of `part` are
    // fetched (getAnswerFromCloud). Resolves to the list shown: the attempts of the test still kept (marked
    // "pending", newest first), then the server's records in its order.
    Q_INVOKABLE QCoro::QmlTask fetchRecords(const QString& part, kobalin::PendingSaves* pending);
    Q_INVOKABLE QCoro::QmlTask deleteAnswer(const QString& part, const QString& timestamp);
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

    QVariantList answerRecordItems() const;
    QVariantList quizFromTestRecordItems() const;
    QVariantList quizFromTestSectionItems() const;

signals:
    void changed(); // the store announces a change

    void answerRecordsChanged();
    void quizFromTestRecordsChanged();
    void quizFromTestSectionsChanged();

private:
    GetAnswerRecord m_requests;
    QList<AnswerRecordModel> m_answerRecords;
    QList<FinishQuizModel> m_quizFromTestRecords;
    QList<QuizTopSectionDataAndQuestionDetailsModel> m_quizFromTestSections;
};

} // namespace kobalin
