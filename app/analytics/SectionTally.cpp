/*
 * Sums one section's saved attempts record by record. add() reads each record's score list through
 * answersheet::scoresOf and checks that every entry has a question number. For each record it
 * appends the correct count, the per-part sums and an AttemptEntry. After the first entry without
 * a number, m_error is set and later add calls only count the group, so error() reports that first
 * failure; otherwise it reports groups that held no record.
 */
#include "analytics/SectionTally.h"

#include "content/AnswerSheet.h"
#include "practice/PartBreakdown.h"
#include "practice/Scoring.h"

using namespace Qt::StringLiterals;

namespace kobalin {

const QString& SectionTally::sectionName(bool listening) {
    static const QString reading = u"Reading"_s;
    static const QString listeningName = u"Listening"_s;
    return listening ? listeningName : reading;
}

int SectionTally::convertedScore(int correct, bool listening) {
    return (listening ? scoring::convertListeningScore(correct) : scoring::convertReadingScore(correct)).toInt();
}

SectionTally::SectionTally(bool listening)
    : m_listening(listening), m_partSums(partBreakdown({}, listening).size()), m_parts(m_partSums.size()) {}

void SectionTally::add(const FinishQuizModel& group) {
    // Counted before the error check, so hasGroups stays true after a failure and error() still
    // returns m_error.
    ++m_groups;
    if (!m_error.isEmpty())
        return;
    const QString& section = sectionName(m_listening);
    for (const AnswerRecordModel& record : group.data.timestamp) {
        // One pass over the record's entries: each must be numbered; its score adds to the count and its part.
        const QJsonArray& entries = record.lisofscore;
        const QList<int> scores = answersheet::scoresOf(entries);
        int correct = 0;
        // Cleared for each record; otherwise the previous record's sums would add into this one.
        m_parts.fill(0);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const std::optional<int> number = questionNumber(entries.at(i).toObject());
            if (!number) {
                m_error = u"a score entry of %1 carries no question number: %2"_s.arg(
                    group.id, entries.at(i).toObject().value("title"_L1).toString());
                // Records of this group that were added before the failing entry stay in the
                // lists.
                return;
            }
            correct += scores.at(i);
            // A number outside every part still adds to `correct` but to no part sum.
            if (const std::optional<qsizetype> part = partIndexOf(*number, m_listening))
                m_parts[*part] += scores.at(i);
        }
        m_counts.append(correct);
        for (qsizetype i = 0; i < m_parts.size(); ++i)
            m_partSums[i].append(m_parts.at(i));
        m_attempts.append(AttemptEntry{history::savedAt(record.timestamp), section, group.id, correct,
                                       convertedScore(correct, m_listening), record.timeUse.timeUse,
                                       history::onTimeOf(record.timeUse.userOnTime)});
    }
}

QString SectionTally::error() const {
    if (!m_error.isEmpty())
        return m_error;
    if (hasGroups() && m_counts.isEmpty())
        return u"the %1 test groups hold no record"_s.arg(sectionName(m_listening));
    return {};
}

} // namespace kobalin
