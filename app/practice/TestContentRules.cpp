/*
 * Decides the order and grouping of test content. sortCatalogue orders the catalogue by index.
 * groupListeningQuestions cuts a Listening test's first 100 single questions into fixed-size
 * pages. orderByFirstQuestion sorts pages by the number in their first question's label, and it
 * works on a copy so that a failure leaves the caller's list as it was.
 */
#include "practice/TestContentRules.h"

#include <algorithm>
#include <array>

namespace kobalin {

// Two indexed tests sort by index, descending. An indexed test goes before one without an index.
// Two tests without an index compare equal, so stable_sort keeps their order.
void sortCatalogue(QList<ActualTestTitleDataModel>& tests) {
    std::stable_sort(tests.begin(), tests.end(), [](const auto& a, const auto& b) {
        if (a.index && b.index)
            return *a.index > *b.index;
        return a.index.has_value() && !b.index.has_value();
    });
}

namespace {
constexpr int listeningQuestionCount = 100;
// These four pages take 6 + 8 + 7 + 10 = 31 questions. The remaining 69 make 23 pages of three, 27
// pages in all.
constexpr std::array firstPartPages{6, 8, 7, 10}; // Part 1, then the three pages of Part 2
constexpr int conversationPageSize = 3;           // every page of Parts 3 and 4

// Takes `count` questions from `from` on. The caller ensures the range lies within the first 100
// questions.
Section listeningSection(const QList<ActualListeningQuestionDetailModel>& questions, qsizetype from, int count) {
    Section section;
    section.audioLinkNoDirection = QStringLiteral("nil");
    for (qsizetype i = from; i < from + count; ++i)
        section.quizDetails.append(questions.at(i).toQuestions());
    return section;
}

// Every "Question " is removed before parsing, so "Question 12" gives 12, while "Q12" or "Question
// 3a" gives nothing.
std::optional<qint64> labelNumber(const Section& section) {
    if (section.quizDetails.isEmpty())
        return std::nullopt;
    const QJsonValue title = section.quizDetails.first().title;
    if (!title.isString())
        return std::nullopt;
    bool ok = false;
    const qint64 number = title.toString().remove(QStringLiteral("Question ")).toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}
} // namespace

std::optional<QList<Section>> groupListeningQuestions(const QList<ActualListeningQuestionDetailModel>& questions,
                                                      QString* error) {
    if (questions.size() < listeningQuestionCount) {
        *error = QStringLiteral("a Listening test needs %1 questions, got %2")
                     .arg(listeningQuestionCount)
                     .arg(questions.size());
        return std::nullopt;
    }
    QList<Section> sections;
    qsizetype position = 0;
    for (int size : firstPartPages) {
        sections.append(listeningSection(questions, position, size));
        position += size;
    }
    // Since 69 divides by 3, the last page ends at question 100 exactly and is never cut short.
    for (; position < listeningQuestionCount; position += conversationPageSize)
        sections.append(listeningSection(questions, position, conversationPageSize));
    return sections;
}

bool orderByFirstQuestion(QList<Section>& sections, QString* error) {
    QList<std::pair<qint64, Section>> numbered;
    numbered.reserve(sections.size());
    // Numbers are collected into a separate list first, so an early return leaves `sections`
    // untouched.
    for (const Section& section : std::as_const(sections)) {
        const std::optional<qint64> number = labelNumber(section);
        if (!number) {
            const QJsonValue title = section.quizDetails.isEmpty() ? QJsonValue() : section.quizDetails.first().title;
            *error = QStringLiteral("page title without a question number: ") + title.toVariant().toString();
            return false;
        }
        numbered.append({*number, section});
    }
    // The sort is stable, so pages with the same first number keep their incoming order.
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    sections.clear();
    for (auto& [number, section] : numbered)
        sections.append(std::move(section));
    return true;
}

} // namespace kobalin
