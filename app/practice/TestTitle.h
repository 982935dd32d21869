// The test catalogue of a section, and the test-tap steps that make a test the chosen one.
#pragma once

#include "content/ActualTestTitleDataModel.h"
#include "core/ServerVariable.h"
#include "core/ServiceClient.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;
class TestAndQuizProvider;

class TestTitle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    TestTitle(PreferenceStore* preferences, TestAndQuizProvider* store,
              ServerVariable server = ServerVariable::fromSettings(), QObject* parent = nullptr);
    static TestTitle* create(QQmlEngine* engine, QJSEngine*);

    // The tests of "Listening" or "Reading", highest `index` first; the empty list on any failure (logged).
    QCoro::Task<QList<ActualTestTitleDataModel>> getTestTitle(QString sectionName, RequestOwner owner = {});
    // For QML: a list of test records; the request ends when `owner` (the waiting view) goes.
    Q_INVOKABLE QCoro::QmlTask fetch(const QString& sectionName, QObject* owner = nullptr);

    // The test-tap steps: the store's chosen test becomes `test`, and its identifier is stored under "testId"
    // before the task completes.
    QCoro::Task<> chooseTest(ActualTestTitleDataModel test);
    Q_INVOKABLE QCoro::QmlTask choose(const QVariant& test);

private:
    PreferenceStore* m_preferences;
    TestAndQuizProvider* m_store;
    ServerVariable m_server;
};

} // namespace kobalin
