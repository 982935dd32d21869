// The questions of a Listening test, as the pages of the test screen.
#pragma once

#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "core/ServerVariable.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;

class GetListeningTest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit GetListeningTest(PreferenceStore* preferences, ServerVariable server = ServerVariable::fromSettings(),
                              QObject* parent = nullptr);
    static GetListeningTest* create(QQmlEngine* engine, QJSEngine*);

    // Stores the test's identifier under "testId", fetches and decrypts the test and returns its pages in
    // order; the empty list on any failure (logged with "error ").
    QCoro::Task<QList<QuizTopSectionDataAndQuestionDetailsModel>> getListeningTest(QString detailsLink);
    // For QML: a list of section records.
    Q_INVOKABLE QCoro::QmlTask fetch(const QString& detailsLink);

private:
    PreferenceStore* m_preferences;
    ServerVariable m_server;
};

} // namespace kobalin
