/*
 * Counts correct answers per TOEIC part. Each score entry's title gives a question number, the
 * number picks the first part range that reaches it, and the entry's score is added there. The
 * part tables are fixed: Listening has four parts and Reading three, each table ending at question
 * 100.
 */
#include "practice/PartBreakdown.h"

#include "content/AnswerSheet.h"

#include <array>

namespace kobalin {

namespace {

struct PartRange {
    int last;  // highest question number of the part; a part starts after the previous one
    int total; // questions in the part
    const char* caption;
};

// Parts are matched by their upper end only, in order, so the ranges must stay ascending. For
// example, question 31 is above 6 but not above 31, so it lands in Part 2.
constexpr std::array listeningParts{PartRange{6, 6, "พาร์ท 1 ข้อ 1-6"}, PartRange{31, 25, "พาร์ท 2 ข้อ 7-31"},
                                    PartRange{70, 39, "พาร์ท 3 ข้อ 32-70"}, PartRange{100, 30, "พาร์ท 4 ข้อ 71-100"}};
constexpr std::array readingParts{PartRange{30, 30, "พาร์ท 5 ข้อ 1-30"}, PartRange{46, 16, "พาร์ท 6 ข้อ 31-46"},
                                  PartRange{100, 54, "พาร์ท 7 ข้อ 47-100"}};

template <std::size_t N> std::optional<qsizetype> indexIn(int number, const std::array<PartRange, N>& parts) {
    for (std::size_t i = 0; i < N; ++i) {
        if (number <= parts[i].last)
            return static_cast<qsizetype>(i);
    }
    return std::nullopt;
}

template <std::size_t N> QList<PartResult> count(const QJsonArray& scores, const std::array<PartRange, N>& parts) {
    QList<PartResult> results;
    for (const PartRange& part : parts)
        results.append(PartResult{0, part.total, QString::fromUtf8(part.caption)});
    const QList<int> read = answersheet::scoresOf(scores);
    for (qsizetype entry = 0; entry < scores.size(); ++entry) {
        const std::optional<int> number = questionNumber(scores.at(entry).toObject());
        // Entries with no number, or above 100, count toward no part, while each part's total
        // stays its fixed question count.
        const std::optional<qsizetype> part = number ? indexIn(*number, parts) : std::nullopt;
        if (part)
            results[*part].correct += read.at(entry);
    }
    return results;
}

} // namespace

QVariantMap PartResult::forQml() const {
    return {
        {QStringLiteral("correct"), correct}, {QStringLiteral("total"), total}, {QStringLiteral("caption"), caption}};
}

std::optional<int> questionNumber(const QJsonObject& entry) {
    bool ok = false;
    // A title "Question 12" gives 12; "Q12" or an empty title fails toInt and gives none.
    const int number = entry.value(QLatin1String("title")).toString().remove(QStringLiteral("Question ")).toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

QList<PartResult> partBreakdown(const QJsonArray& scores, bool listening) {
    return listening ? count(scores, listeningParts) : count(scores, readingParts);
}

std::optional<qsizetype> partIndexOf(int number, bool listening) {
    return listening ? indexIn(number, listeningParts) : indexIn(number, readingParts);
}

int accuracyPercent(int correct, int total) {
    // Integer division drops the remainder, so 5 of 6 gives 83; a zero total gives 0 instead of
    // dividing by zero.
    return total > 0 ? correct * 100 / total : 0;
}

} // namespace kobalin
