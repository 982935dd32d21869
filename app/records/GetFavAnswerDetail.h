// The question behind a saved answer, decrypted with the key its part and origin call for.
#pragma once

#include "content/Questions.h"
#include "core/ServerVariable.h"

#include <QByteArrayView>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace kobalin {

class GetFavAnswerDetail {
public:
    explicit GetFavAnswerDetail(ServerVariable server = ServerVariable::fromSettings());

    // The key of a saved question, by the first matching row: a "Reading" test → the Reading content key; a
    // "Listening" test → the Listening content key; a quiz whose identifier contains "RC" or "LC" → the
    // Listening content key (the service encrypts quiz questions with it, Reading quizzes included). Nothing
    // for anything else.
    static std::optional<QByteArrayView> keyFor(const QString& part, const QString& kind, const QString& testId);

    // Body: testid, questionTitle, part, testOrQuiz (= kind, "Test" or "Quiz"); no user. The questions that
    // decrypt, in order; an empty list on failure ("error " + cause in the log) or when no key fits (then
    // nothing is sent).
    QCoro::Task<QList<Questions>> getFavAnswerDetail(QString part, QString questionTitle, QString kind, QString testId);

private:
    ServerVariable m_server;
};

} // namespace kobalin
