// The two quiz requests: a part's quiz catalogue and one quiz's content.
#pragma once

#include "content/TestPart.h"
#include "content/TitlePageDataModel.h"
#include "practice/TestContentRequest.h"

#include <QList>
#include <QString>

namespace kobalin {

class GetQuiz : public TestContentRequest {
    Q_OBJECT
public:
    explicit GetQuiz(PreferenceStore* preferences, ServerVariable server = ServerVariable::fromSettings(),
                     QObject* parent = nullptr)
        : TestContentRequest(preferences, std::move(server), parent) {}

    // The quizzes of `part` ("Part 3", sent as "Part3"), in the order the service lists them; entries that do not
    // decrypt or read are skipped. The empty list on any failure (logged with "error "). The request ends when
    // `owner` goes.
    QCoro::Task<QList<TitlePageDataModel>> getQuizTitle(QString part, RequestOwner owner = {});
    // Stores the quiz's identifier under "testId", waits for the store, then fetches and decrypts the quiz's
    // sections in the order the service sends them; the empty list on any failure (logged with "error ").
    QCoro::Task<Sections> getQuiz(QString quizLink, TestPart section, RequestOwner owner = {});

    // The quiz's identifier: `quizLink` with every occurrence of the former content server's address followed by
    // "/addNew/" (Listening) or "/addNewReading/" (Reading) removed.
    static QString quizIdentifier(const QString& quizLink, TestPart section, const QString& legacyBaseUrl);
};

} // namespace kobalin
