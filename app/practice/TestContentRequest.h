// What the content requests of tests and quizzes share: the identifier stored under "testId" before the request
// is sent, a body holding only the identifier, and the pages handed to QML.
#pragma once

#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "core/ServerVariable.h"
#include "crypto/EncryptedEnvelope.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>

#include <optional>

class QQmlEngine;

namespace kobalin {

class PreferenceStore;

class TestContentRequest : public QObject {
    Q_OBJECT
public:
    TestContentRequest(PreferenceStore* preferences, ServerVariable server, QObject* parent);

protected:
    using Sections = QList<QuizTopSectionDataAndQuestionDetailsModel>;

    static PreferenceStore* preferencesOf(QQmlEngine* engine);
    const ServerVariable& server() const { return m_server; }
    // Stores `testId`, waits for the store, then posts {"request": {"testid": testId}} to `path`.
    QCoro::Task<std::optional<EncryptedEnvelope>> post(QString path, QString testId);
    // The pages of a request as a list of plain JavaScript values.
    static QCoro::QmlTask forQml(QCoro::Task<Sections> sections);

private:
    PreferenceStore* m_preferences;
    ServerVariable m_server;
};

} // namespace kobalin
