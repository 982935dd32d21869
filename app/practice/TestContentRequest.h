// What the content requests of tests and quizzes share: the identifier stored under "testId" before the request
// is sent, a body holding only the identifier, the failure of a test that yields no page, and the pages handed to
// QML.
#pragma once

#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "core/ServerVariable.h"
#include "crypto/EncryptedRequest.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>

class QQmlEngine;

namespace kobalin {

class PreferenceStore;

// The pages of a test, or why there are none: a failed request, or content that gave no page.
struct TestContent {
    QList<QuizTopSectionDataAndQuestionDetailsModel> sections;
    QString failure; // empty exactly when there are pages
};

class TestContentRequest : public QObject {
    Q_OBJECT
public:
    TestContentRequest(PreferenceStore* preferences, ServerVariable server, QObject* parent);

    // The failure of content that decoded to no page at all.
    static QString noPagesFailure();

protected:
    using Sections = QList<QuizTopSectionDataAndQuestionDetailsModel>;

    static PreferenceStore* preferencesOf(QQmlEngine* engine);
    const ServerVariable& server() const { return m_server; }
    // Stores `testId`, waits for the store, then posts {"request": {"testid": testId}} to `path`.
    QCoro::Task<EnvelopeReply> post(QString path, QString testId, RequestOwner owner);
    // The pages, or `failure` (already logged by the step that failed). No page at all is a failure too, logged
    // here as "error " + noPagesFailure().
    static TestContent contentOf(Sections sections, QString failure);
    // For QML: {"sections": the pages as plain JavaScript values, "failure": text}.
    static QCoro::QmlTask forQml(QCoro::Task<TestContent> content);

private:
    PreferenceStore* m_preferences;
    ServerVariable m_server;
};

} // namespace kobalin
