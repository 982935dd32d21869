/*
 * Small rules for the quiz screens: the number shown for a quiz id, the correct-answer count of a
 * record's first attempt, the Reading clock, the Listening clips, and the input maps and cards
 * that QML runners and grids receive.
 */
#include "quiz/QuizRules.h"

#include "content/AnswerSheet.h"
#include "content/QuestionsForQml.h"
#include "quiz/QuizFromTestSections.h"

namespace kobalin::quizrules {

namespace {
constexpr qsizetype quizIdPrefixLength = 11;
constexpr int secondsPerQuestion = 40;
constexpr qsizetype clipPerQuestionFrom = 4;
} // namespace

QString shownQuizNumber(const QString& id) {
    // The comparison is strict: an id of 14 characters shows its last 3, and one of exactly 11 is
    // shown whole.
    return id.size() > quizIdPrefixLength ? id.mid(quizIdPrefixLength) : id;
}

std::optional<AnswerRecordModel> firstAttempt(const FinishQuizModel& record) {
    if (record.data.timestamp.isEmpty())
        return std::nullopt;
    return record.data.timestamp.first();
}

int correctAnswers(const FinishQuizModel& record) {
    const std::optional<AnswerRecordModel> attempt = firstAttempt(record);
    if (!attempt)
        return 0;
    return answersheet::totalCorrect(attempt->lisofscore);
}

int readingSeconds(const Section& section) {
    // A section with 5 questions gets 5 × 40 = 200 seconds.
    return secondsPerQuestion * static_cast<int>(section.quizDetails.size());
}

QStringList partQuizClips(const QList<Section>& sections) {
    if (sections.isEmpty())
        return {};
    // Only the first section's audio is used; any other sections are ignored.
    return {sections.first().audioLinkNoDirection.toString()};
}

QStringList quizFromTestClips(const Section& section) {
    QStringList clips;
    for (const Questions& question : section.quizDetails) {
        clips.append(question.questionAudio.toString());
        // With fewer than four questions the loop stops after the first clip: 3 questions give 1
        // clip, while 4 give 4. A section without questions gives no clips.
        if (section.quizDetails.size() < clipPerQuestionFrom)
            break;
    }
    return clips;
}

QVariantMap runnerInput(const QList<Section>& sections, const QStringList& links) {
    // The clock is taken from the first section only.
    return {{QStringLiteral("sections"), sectionsForQml(sections)},
            {QStringLiteral("secondsAllowed"), sections.isEmpty() ? 0 : readingSeconds(sections.first())},
            {QStringLiteral("links"), links}};
}

namespace {

QVariantMap quizFromTestInput(const Section& section) {
    return runnerInput({section}, quizFromTestClips(section));
}

} // namespace

QVariantList quizFromTestCards(const QList<Section>& sections, const QList<FinishQuizModel>& records, bool done) {
    QVariantList cards;
    // Not-done cards list every given section whatever the records say; done cards list every
    // record whatever the sections say.
    if (!done) {
        for (const Section& section : sections)
            cards.append(QVariantMap{{QStringLiteral("title"), quizFromTestTitle(section).value_or(QString())},
                                     {QStringLiteral("input"), quizFromTestInput(section)}});
        return cards;
    }
    for (const FinishQuizModel& record : records) {
        QVariantMap card{{QStringLiteral("title"), record.id}, {QStringLiteral("correct"), correctAnswers(record)}};
        for (const Section& section : sections) {
            // A section without questions has no title and never matches; the first section that
            // matches supplies the input.
            if (quizFromTestTitle(section) == record.id) {
                card.insert(QStringLiteral("input"), quizFromTestInput(section));
                break;
            }
        }
        cards.append(card);
    }
    return cards;
}

} // namespace kobalin::quizrules
