/*
 * Narrows a quiz's sections to the questions answered wrongly or not at all, comparing each
 * question with the learner's answer list. choicesOf turns that list into a title-to-choice table
 * once per call, and isWrong checks one question against the table. sections and count both decide
 * with isWrong, so the questions kept by sections add up to the number count gives.
 */
#include "practice/WrongAnswers.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace kobalin::wronganswers {

namespace {

// The chosen position of every answered question, by title.
QHash<QString, double> choicesOf(const QJsonArray& answers) {
    // Entries without a string title or a numeric choiceIndex are ignored, so their questions
    // count as unanswered. When a title repeats, the later entry's choice replaces the earlier
    // one.
    QHash<QString, double> choices;
    for (const QJsonValue& entry : answers) {
        const QJsonObject answer = entry.toObject();
        if (answer.value(u"title"_s).isString() && answer.value(u"choiceIndex"_s).isDouble())
            choices.insert(answer.value(u"title"_s).toString(), answer.value(u"choiceIndex"_s).toDouble());
    }
    return choices;
}

bool isWrong(const QVariantMap& question, const QHash<QString, double>& choices) {
    const QString title = question.value(u"title"_s).toString();
    bool numeric = false;
    const double correct = question.value(u"correctChoiceIndex"_s).toDouble(&numeric);
    const auto chosen = choices.constFind(title);
    // Wrong when no choice is recorded for the title, when correctChoiceIndex does not convert to
    // a number, or when the numbers differ: with correct 2, a chosen 2.0 is right and a chosen 1
    // is wrong.
    return chosen == choices.cend() || !numeric || *chosen != correct;
}

// What a page shows above its questions, carried by its first question.
const QStringList passageKeys{u"questionDescription"_s, u"imgURL1"_s,     u"imgURL2"_s,    u"imgURL3"_s,
                              u"thaiImgURL1"_s,         u"thaiImgURL2"_s, u"thaiImgURL3"_s};

} // namespace

QVariantList sections(const QVariantList& all, const QJsonArray& answers) {
    const QHash<QString, double> choices = choicesOf(answers);
    QVariantList kept;
    for (const QVariant& element : all) {
        QVariantMap section = element.toMap();
        const QVariantList questions = section.value(u"quizDetails"_s).toList();
        QVariantList wrong;
        for (const QVariant& question : questions)
            if (isWrong(question.toMap(), choices))
                wrong.append(question);
        // A section whose questions are all right is dropped whole.
        if (wrong.isEmpty())
            continue;
        // questions cannot be empty here, since wrong holds at least one of its elements. When the
        // first question is right it was left out, so its passage fields are copied onto the first
        // wrong question; a key the first question lacks leaves the kept question's own value.
        if (!isWrong(questions.first().toMap(), choices)) {
            QVariantMap first = wrong.first().toMap();
            const QVariantMap passage = questions.first().toMap();
            for (const QString& key : passageKeys)
                if (passage.contains(key))
                    first.insert(key, passage.value(key));
            wrong.first() = first;
        }
        section.insert(u"quizDetails"_s, wrong);
        kept.append(section);
    }
    return kept;
}

int count(const QVariantList& all, const QJsonArray& answers) {
    const QHash<QString, double> choices = choicesOf(answers);
    int wrong = 0;
    for (const QVariant& section : all)
        for (const QVariant& question : section.toMap().value(u"quizDetails"_s).toList())
            wrong += isWrong(question.toMap(), choices) ? 1 : 0;
    return wrong;
}

} // namespace kobalin::wronganswers
