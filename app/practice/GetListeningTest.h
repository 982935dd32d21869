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
    // order, or why there are none (logged with "error ").
    QCoro::Task<TestContent> loadListeningTest(QString detailsLink, RequestOwner owner = {});
    // The pages alone: the empty list on any failure.
    QCoro::Task<Sections> getListeningTest(QString detailsLink);
    // For QML: {"sections", "failure"}; the request ends when `owner` (the waiting view) goes.
    Q_INVOKABLE QCoro::QmlTask fetch(const QString& detailsLink, QObject* owner = nullptr) {
        return forQml(loadListeningTest(detailsLink, RequestOwner(owner)));
    }
};

} // namespace kobalin
