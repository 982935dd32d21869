/*
 * Answers lookups over the start-up catalogue and renders its items as the compact JSON texts the
 * application reads. Lookups are linear scans that return pointers into the catalogue's own lists,
 * so those pointers stay usable only while the lists are not changed. Each JSON function builds
 * its object with JsonObjectText, key by key. sectionJson nests the output of questionJson, which
 * nests choiceJson, so a section's text carries every question with its four choices.
 */
#include "ContentModel.h"

#include "JsonText.h"

namespace kobalin::service {

namespace {

// The first item with the identifier, or nullptr.
template <typename Item> const Item* findById(const QList<Item>& items, const QString& id) {
    // Stops at the first match, so if two items share an identifier the later one is never found.
    for (const Item& item : items) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

// The items whose member equals the value, in catalogue order.
template <typename Item, typename Value>
QList<const Item*> itemsWhere(const QList<Item>& items, Value Item::*member, const Value& value) {
    QList<const Item*> found;
    for (const Item& item : items) {
        // Compares through a pointer to member, so one template serves both testsOf, which matches
        // the section text, and quizzesOf, which matches the part number.
        if (item.*member == value) {
            found.append(&item);
        }
    }
    return found;
}

} // namespace

const TestItem* Catalog::findTest(const QString& id) const {
    return findById(tests, id);
}

const QuizItem* Catalog::findQuiz(const QString& id) const {
    return findById(quizzes, id);
}

QList<const TestItem*> Catalog::testsOf(const QString& section) const {
    return itemsWhere(tests, &TestItem::section, section);
}

QList<const QuizItem*> Catalog::quizzesOf(int part) const {
    return itemsWhere(quizzes, &QuizItem::part, part);
}

const QuestionItem* Catalog::findQuestion(const QString& id, const QString& title) const {
    const QList<SectionItem>* sections = nullptr;
    // Tests are searched before quizzes; if the identifier names a test, the quizzes are not
    // consulted even when no question in that test matches.
    if (const TestItem* test = findTest(id)) {
        sections = &test->sections;
    } else if (const QuizItem* quiz = findQuiz(id)) {
        sections = &quiz->sections;
    }
    if (!sections) {
        return nullptr;
    }
    // The title is built from the number, so asking for "Question 12" returns the first question
    // numbered 12, in section order, across all sections of the item.
    for (const SectionItem& section : *sections) {
        for (const QuestionItem& question : section.questions) {
            if (question.title() == title) {
                return &question;
            }
        }
    }
    return nullptr;
}

namespace {

JsonObjectText choiceJson(const QuestionItem& question) {
    // The four fixed choice slots map to keys A to D in order, which matches correctIndex 1
    // meaning A.
    return JsonObjectText()
        .add(QStringLiteral("A"), question.choices[0])
        .add(QStringLiteral("B"), question.choices[1])
        .add(QStringLiteral("C"), question.choices[2])
        .add(QStringLiteral("D"), question.choices[3]);
}

} // namespace

QByteArray testTitleJson(const TestItem& test) {
    // The test's id goes out under the key title, and its section text ("Listening" or "Reading")
    // under rcOrLCID.
    return JsonObjectText()
        .add(QStringLiteral("title"), test.id)
        .add(QStringLiteral("imageLink"), test.imageLink)
        .add(QStringLiteral("detailsLink"), test.detailsLink)
        .add(QStringLiteral("rcOrLCID"), test.section)
        .add(QStringLiteral("soundLink"), test.soundLink)
        .add(QStringLiteral("index"), test.index)
        .add(QStringLiteral("displayTitle"), test.displayTitle)
        .add(QStringLiteral("pdfLink"), test.pdfLink)
        .toJson();
}

QByteArray listeningQuestionJson(const QuestionItem& question) {
    // Listening test questions carry their test id under questionContentID and their quizQuestion
    // text under questionText, while questionJson uses quizContentID and quizQuestion.
    return JsonObjectText()
        .add(QStringLiteral("questionContentID"), question.contentId)
        .add(QStringLiteral("questionNumber"), question.number)
        .add(QStringLiteral("title"), question.title())
        .add(QStringLiteral("imgURL"), question.imgUrl)
        .add(QStringLiteral("questionText"), question.quizQuestion)
        .add(QStringLiteral("correctChoice"), question.correctChoice)
        .add(QStringLiteral("correctChoiceIndex"), question.correctIndex)
        .add(QStringLiteral("answerScript"), question.answerScript)
        .add(QStringLiteral("questionAudio"), question.questionAudio)
        .add(QStringLiteral("choice"), choiceJson(question))
        .toJson();
}

QByteArray questionJson(const QuestionItem& question) {
    JsonObjectText object;
    object.add(QStringLiteral("quizContentID"), question.contentId)
        .add(QStringLiteral("title"), question.title())
        .add(QStringLiteral("imgURL"), question.imgUrl)
        .add(QStringLiteral("questionAudio"), question.questionAudio)
        .add(QStringLiteral("correctChoice"), question.correctChoice)
        .add(QStringLiteral("correctChoiceIndex"), question.correctIndex)
        .add(QStringLiteral("answerScript"), question.answerScript)
        .add(QStringLiteral("choice"), choiceJson(question))
        .add(QStringLiteral("quizQuestion"), question.quizQuestion)
        .add(QStringLiteral("questionDescription"), question.questionDescription);
    // The three picture slots are always written, and hold nil when unset because the arrays
    // default to nilText.
    for (int i = 0; i < 3; ++i) {
        object.add(QStringLiteral("imgURL%1").arg(i + 1), question.imgUrls[i]);
    }
    // The imgText fields are written as nil whatever the question holds.
    for (int i = 0; i < 3; ++i) {
        object.add(QStringLiteral("imgText%1").arg(i + 1), nilText);
    }
    for (int i = 0; i < 3; ++i) {
        object.add(QStringLiteral("thaiImgURL%1").arg(i + 1), question.thaiImgUrls[i]);
    }
    // The title is written a second time, under the key quesionNumber.
    object.add(QStringLiteral("quesionNumber"), question.title());
    return object.toJson();
}

QByteArray sectionJson(const SectionItem& section, const QString& contentId) {
    JsonArrayText details;
    for (const QuestionItem& question : section.questions) {
        // Each question's text is inserted as already-encoded JSON, nested as an object rather
        // than escaped as a string.
        details.addRaw(questionJson(question));
    }
    // A section always starts unfinished with score 0, and its content id comes from the caller
    // rather than from the section itself.
    return JsonObjectText()
        .add(QStringLiteral("quizContentID"), contentId)
        .add(QStringLiteral("didFinished"), false)
        .add(QStringLiteral("score"), 0)
        .add(QStringLiteral("quizName"), section.name)
        .add(QStringLiteral("audioLink"), section.audioLink)
        .add(QStringLiteral("quizDirection"), section.direction)
        .add(QStringLiteral("audioLinkNoDirection"), section.audioLinkNoDirection)
        .add(QStringLiteral("quizDetails"), details)
        .toJson();
}

QByteArray quizTitleJson(const QuizItem& quiz) {
    // The part goes out as text such as "Part 5", and the quiz id under the key quizContestID.
    return JsonObjectText()
        .add(QStringLiteral("Part"), quiz.partTitle())
        .add(QStringLiteral("quizNumber"), quiz.number)
        .add(QStringLiteral("testSection"), quiz.testSection)
        .add(QStringLiteral("description"), quiz.description)
        .add(QStringLiteral("quizContestID"), quiz.id)
        .add(QStringLiteral("quizLink"), quiz.link)
        .toJson();
}

} // namespace kobalin::service
