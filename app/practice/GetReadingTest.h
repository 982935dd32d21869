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
    // order; the empty list on any failure (logged with "error ").
    QCoro::Task<Sections> getReadingTest(QString detailsLink);
    // For QML: a list of sections.
    Q_INVOKABLE QCoro::QmlTask fetch(const QString& detailsLink) { return forQml(getReadingTest(detailsLink)); }
};

} // namespace kobalin
