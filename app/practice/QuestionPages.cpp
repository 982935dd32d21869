/*
 * Builds the review pages and the question map from the test's sections, each a map whose
 * quizDetails list holds the questions. Answers are matched to questions by title through a
 * title-to-choice table. wrongOnly and flaggedOnly keep only the matching questions per section,
 * drop sections left empty, and move the passage fields of a dropped first question onto the first
 * kept one. The count functions apply the same tests without rebuilding pages, and mapCells gives
 * one cell per question with its page index.
 */
#include "practice/QuestionPages.h"

#include <QHash>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVariantMap>

#include <functional>

using namespace Qt::StringLiterals;

namespace kobalin::questionpages {

namespace {

using Keep = std::function<bool(const QVariantMap& question)>;

// The chosen position of every answered question, by title.
QHash<QString, double> choicesOf(const QJsonArray& answers) {
    QHash<QString, double> choices;
    for (const QJsonValue& entry : answers) {
        const QJsonObject answer = entry.toObject();
        // Entries without a string title or a numeric choiceIndex are left out, so those questions
        // count as unanswered; a repeated title keeps the last choice.
        if (answer.value(u"title"_s).isString() && answer.value(u"choiceIndex"_s).isDouble())
            choices.insert(answer.value(u"title"_s).toString(), answer.value(u"choiceIndex"_s).toDouble());
    }
    return choices;
}

QString titleOf(const QVariantMap& question) {
    return question.value(u"title"_s).toString();
}

bool isWrong(const QVariantMap& question, const QHash<QString, double>& choices) {
    bool numeric = false;
    const double correct = question.value(u"correctChoiceIndex"_s).toDouble(&numeric);
    const auto chosen = choices.constFind(titleOf(question));
    // A question is wrong when it is unanswered, when its correct index is not numeric, or when
    // the choice differs. Both are compared as doubles, so 2 and 2.0 match.
    return chosen == choices.cend() || !numeric || *chosen != correct;
}

// What a page shows above its questions, carried by its first question.
const QStringList passageKeys{u"questionDescription"_s, u"imgURL1"_s,     u"imgURL2"_s,    u"imgURL3"_s,
                              u"thaiImgURL1"_s,         u"thaiImgURL2"_s, u"thaiImgURL3"_s};

Keep flaggedIn(const QStringList& flags) {
    // The lambda holds a reference to flags, so it must not outlive that list; both callers use it
    // within the same call.
    return [&flags](const QVariantMap& question) { return flags.contains(titleOf(question)); };
}

QVariantList questionsOf(const QVariant& section) {
    return section.toMap().value(u"quizDetails"_s).toList();
}

QVariantList narrowed(const QVariantList& all, const Keep& keep) {
    QVariantList kept;
    for (const QVariant& element : all) {
        QVariantMap section = element.toMap();
        const QVariantList questions = questionsOf(section);
        QVariantList shown;
        for (const QVariant& question : questions)
            if (keep(question.toMap()))
                shown.append(question);
        // A section with no kept question is dropped entirely, so page indices in the result can
        // differ from those of the input.
        if (shown.isEmpty())
            continue;
        // The page's passage lives on its first question. When that question is dropped, its
        // passage fields are copied onto the first kept question, overwriting any fields with the
        // same key.
        if (!keep(questions.first().toMap())) {
            QVariantMap first = shown.first().toMap();
            const QVariantMap passage = questions.first().toMap();
            for (const QString& key : passageKeys)
                if (passage.contains(key))
                    first.insert(key, passage.value(key));
            shown.first() = first;
        }
        section.insert(u"quizDetails"_s, shown);
        kept.append(section);
    }
    return kept;
}

int counted(const QVariantList& all, const Keep& keep) {
    int count = 0;
    for (const QVariant& section : all)
        for (const QVariant& question : questionsOf(section))
            count += keep(question.toMap()) ? 1 : 0;
    return count;
}

} // namespace

QVariantList wrongOnly(const QVariantList& sections, const QJsonArray& answers) {
    const QHash<QString, double> choices = choicesOf(answers);
    return narrowed(sections, [&](const QVariantMap& question) { return isWrong(question, choices); });
}

int wrongCount(const QVariantList& sections, const QJsonArray& answers) {
    const QHash<QString, double> choices = choicesOf(answers);
    return counted(sections, [&](const QVariantMap& question) { return isWrong(question, choices); });
}

QVariantList flaggedOnly(const QVariantList& sections, const QStringList& flags) {
    return narrowed(sections, flaggedIn(flags));
}

int flaggedCount(const QVariantList& sections, const QStringList& flags) {
    return counted(sections, flaggedIn(flags));
}

// Any question whose title has no entry in the answer table is blank, listed in page order. A
// question answered with a non-numeric choiceIndex therefore counts as blank too.
QStringList blankLabels(const QVariantList& sections, const QJsonArray& answers) {
    const QHash<QString, double> choices = choicesOf(answers);
    QStringList labels;
    for (const QVariant& section : sections)
        for (const QVariant& question : questionsOf(section))
            if (const QString label = titleOf(question.toMap()); !choices.contains(label))
                labels.append(label);
    return labels;
}

int blankCount(const QVariantList& sections, const QJsonArray& answers) {
    return int(blankLabels(sections, answers).size());
}

QVariantList mapCells(const QVariantList& sections, const QJsonArray& answers, const QStringList& flags) {
    // The number is the run of digits at the end of the title: "Question 12" gives 12. A title
    // without trailing digits takes its position among all cells, counting from 1.
    static const QRegularExpression numberInLabel(u"(\\d+)\\s*$"_s);
    const QHash<QString, double> choices = choicesOf(answers);
    QVariantList cells;
    for (qsizetype page = 0; page < sections.size(); ++page) {
        for (const QVariant& element : questionsOf(sections.at(page))) {
            const QString label = titleOf(element.toMap());
            const QRegularExpressionMatch match = numberInLabel.match(label);
            const int number = match.hasMatch() ? match.captured(1).toInt() : int(cells.size()) + 1;
            const bool answered = choices.contains(label);
            const bool flagged = flags.contains(label);
            // The spoken name joins the number, the answered state and the flag; for example,
            // question 12 answered and flagged gives "ข้อ 12 ตอบแล้ว, ติดธง".
            const QString name = u"ข้อ %1 %2%3"_s.arg(number).arg(answered ? u"ตอบแล้ว"_s : u"ยังไม่ได้ตอบ"_s,
                                                                 flagged ? u", ติดธง"_s : QString());
            cells.append(QVariantMap{{u"label"_s, label},
                                     {u"number"_s, number},
                                     {u"page"_s, int(page)},
                                     {u"answered"_s, answered},
                                     {u"flagged"_s, flagged},
                                     {u"name"_s, name}});
        }
    }
    return cells;
}

} // namespace kobalin::questionpages
