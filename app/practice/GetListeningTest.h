// The questions of a Listening test, as the pages of the test screen.
#pragma once

#include "practice/TestContentRequest.h"

#include <QtQml/qqmlregistration.h>

class QJSEngine;

namespace kobalin {

class GetListeningTest : public TestContentRequest {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit GetListeningTest(PreferenceStore* preferences, ServerVariable server = ServerVariable::fromSettings(),
                              QObject* parent = nullptr)
        : TestContentRequest(preferences, std::move(server), parent) {}
    static GetListeningTest* create(QQmlEngine* engine, QJSEngine*) {
        return new GetListeningTest(preferencesOf(engine));
    }

    // Stores the test's identifier under "testId", fetches and decrypts the test and returns its pages in
    // order; the empty list on any failure (logged with "error ").
    QCoro::Task<Sections> getListeningTest(QString detailsLink);
    // For QML: a list of sections.
    Q_INVOKABLE QCoro::QmlTask fetch(const QString& detailsLink) { return forQml(getListeningTest(detailsLink)); }
};

} // namespace kobalin
