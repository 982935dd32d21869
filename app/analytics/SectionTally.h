// One section's saved test attempts summed group by group as the records arrive: each record's correct answers,
// its sums per part and its entry for the history. Nothing of a group is kept once it is added, so a run holds one
// decoded group at a time, whatever the number of attempts.
#pragma once

#include "analytics/AttemptHistory.h"
#include "content/FinishQuizModel.h"

#include <QList>
#include <QString>

namespace kobalin {

class SectionTally {
public:
    explicit SectionTally(bool listening);

    // "Listening" or "Reading": the section's part in the record requests and in the history.
    static const QString& sectionName(bool listening);
    // The section's converted score for `correct` answers.
    static int convertedScore(int correct, bool listening);

    // Adds every record of `group`, in order. A score entry without a question number ends the tally with an error
    // (later groups are not read). A score other than 0 or 1 counts 0 (answersheet::scoresOf).
    void add(const FinishQuizModel& group);

    bool listening() const { return m_listening; }
    // Whether any group was added (a section without groups keeps the averages of the run before).
    bool hasGroups() const { return m_groups > 0; }
    // Why the tally cannot be used, or "" when it can: the first entry without a number, or groups that hold no
    // record.
    QString error() const;

    // One entry per record, in the order added.
    const QList<int>& counts() const { return m_counts; }
    // One list per part of the section, one sum per record.
    const QList<QList<int>>& partSums() const { return m_partSums; }
    const QList<AttemptEntry>& attempts() const { return m_attempts; }

private:
    bool m_listening;
    qsizetype m_groups = 0;
    QString m_error;
    QList<int> m_counts;
    QList<QList<int>> m_partSums;
    QList<int> m_parts; // the part sums of the record being added
    QList<AttemptEntry> m_attempts;
};

} // namespace kobalin
