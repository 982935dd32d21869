/*
 * Reads the loosely typed question maps the views hold and derives from them the label, the test
 * id, the audio playlist, the visible choices and the vocabulary text. present() treats both
 * undefined and null as absent. textOf turns absent values into an empty string, so concatenation
 * needs no checks. Listening and Reading differ only in the number of choices and in how the
 * vocabulary is assembled.
 */
#include "review/ReviewText.h"

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {

const QString answerSheetLine = u"Mark your answer on your answer sheet"_s;
const QStringList letters{u"A"_s, u"B"_s, u"C"_s, u"D"_s};

bool present(const QVariant& value) {
    return value.isValid() && !value.isNull();
}

// A present value as text; absent values add nothing.
QString textOf(const QVariant& value) {
    return present(value) ? value.toString() : QString();
}

QVariant choiceOf(const QVariantMap& question, const QString& letter) {
    // A missing "choice" map or letter yields an invalid QVariant, which callers treat as absent.
    return question.value(u"choice"_s).toMap().value(letter);
}

bool isThreeChoice(const QVariantMap& question) {
    // The test is contains, not equals, so question text that wraps the line still counts as
    // three-choice.
    return textOf(question.value(u"quizQuestion"_s)).contains(answerSheetLine);
}

QString listeningVocabulary(const QVariantMap& question) {
    // Every dot is removed, including those inside numbers: "3.5" becomes "35".
    QString text = textOf(question.value(u"answerScript"_s)).remove(u'.');
    const QVariant quizQuestion = question.value(u"quizQuestion"_s);
    const QString questionText = textOf(quizQuestion);
    if (present(quizQuestion) && questionText != "nil"_L1 && questionText != answerSheetLine &&
        questionText != answerSheetLine + u'.')
        text += questionText;
    for (const QString& letter : letters) {
        const QVariant choice = choiceOf(question, letter);
        if (!present(choice))
            continue;
        const QString choiceText = choice.toString();
        // Only A is trimmed before the comparison. " Choice A " is dropped as a placeholder, but "
        // Choice B" is kept.
        const QString compared = letter == "A"_L1 ? choiceText.trimmed() : choiceText;
        if (compared != "Choice "_L1 + letter)
            text += choiceText;
    }
    return text;
}

QString readingVocabulary(const QVariantMap& question) {
    QString text = textOf(question.value(u"quizQuestion"_s));
    for (const QString& letter : letters)
        text += textOf(choiceOf(question, letter));
    // Reading puts the script last, whereas Listening puts it first.
    return text + textOf(question.value(u"answerScript"_s));
}

} // namespace

QString ReviewText::label(const QVariantMap& question) {
    const QVariant title = question.value(u"title"_s);
    // A title that is an empty string is still present, so it wins over the number.
    return present(title) ? title.toString() : textOf(question.value(u"quesionNumber"_s));
}

QString ReviewText::savedAnswerTestId(const QVariantMap& question) {
    return textOf(question.value(u"quizContentID"_s));
}

QStringList ReviewText::audioLinks(const QVariantMap& question) {
    const QString link = textOf(question.value(u"questionAudio"_s));
    // An empty or "nil" link gives an empty playlist, so no player is created for the question.
    if (link.isEmpty() || link == "nil"_L1)
        return {};
    return {link};
}

QVariantList ReviewText::choices(const QVariantMap& question, bool listening) {
    // A Listening question containing the answer-sheet line yields three entries. The same
    // question with listening false yields four.
    const qsizetype count = listening && isThreeChoice(question) ? 3 : 4;
    QVariantList values;
    for (qsizetype i = 0; i < count; ++i)
        values.append(choiceOf(question, letters.at(i)));
    return values;
}

QString ReviewText::vocabularyText(const QVariantMap& question, bool listening) {
    return listening ? listeningVocabulary(question) : readingVocabulary(question);
}

} // namespace kobalin
