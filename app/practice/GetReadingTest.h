// The questions of a Reading test, as the pages of the test screen.
#pragma once

#include "practice/TestContentRequest.h"

#include <QtQml/qqmlregistration.h>

class QJSEngine;

namespace kobalin {

class GetReadingTest : public TestContentRequest {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit GetReadingTest(PreferenceStore* preferences, ServerVariable server = ServerVariable::fromSettings(),
                            QObject* parent = nullptr)
        : TestContentRequest(preferences, std::move(server), parent) {}
    static GetReadingTest* create(QQmlEngine* engine, QJSEngine*) { return new GetReadingTest(preferencesOf(engine)); }

    // Stores the test's identifier under "testId", fetches and decrypts the test and returns its pages in
    // order, or why there are none (logged with "error ").
    QCoro::Task<TestContent> loadReadingTest(QString detailsLink, RequestOwner owner = {});
    // The pages alone: the empty list on any failure.
    QCoro::Task<Sections> getReadingTest(QString detailsLink);
    // For QML: {"sections", "failure"}; the request ends when `owner` (the waiting view) goes.
    Q_INVOKABLE QCoro::QmlTask fetch(const QString& detailsLink, QObject* owner = nullptr) {
        return forQml(loadReadingTest(detailsLink, RequestOwner(owner)));
    }
};

} // namespace kobalin
