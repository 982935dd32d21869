// The sample content as the service holds it after start-up: tests, quizzes and their questions, and the JSON
// forms in which the application reads them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kobalin::service {

inline const QString nilText = QStringLiteral("nil");

struct QuestionItem {
    QString contentId; // quizContentID (questionContentID for Listening test questions): the test or quiz id
    int number = 0;    // 1..100 within its test or quiz
    QString imgUrl = nilText;
    QString questionAudio = nilText;
    QString correctChoice;
    int correctIndex = 1; // 1 = A
    QString answerScript;
    QString choices[4];
    QString quizQuestion;
    QString questionDescription = nilText;
    QString imgUrls[3] = {nilText, nilText, nilText};
    QString thaiImgUrls[3] = {nilText, nilText, nilText};

    QString title() const { return QStringLiteral("Question %1").arg(number); }
};

struct SectionItem {
    QString id;
    QString name;      // e.g. "Part 6"
    QString direction; // spoken or printed directions
    QString audioLink = nilText;
    QString audioLinkNoDirection = nilText;
    QList<QuestionItem> questions;
};

struct TestItem {
    QString id;      // e.g. LC-Test-01; the identifier left after the legacy prefix is stripped
    QString section; // "Listening" or "Reading"
    QString displayTitle;
    QString imageLink;
    QString detailsLink;
    QString soundLink = nilText;
    QString pdfLink;
    int index = 0;
    QList<SectionItem> sections;
};

struct QuizItem {
    QString id; // e.g. LC-Quiz-P1-1: 11 characters of prefix, then the quiz number
    int part = 1;
    int number = 1;
    QString testSection;
    QString description;
    QString link;
    QList<SectionItem> sections;
    bool isListening() const { return part <= 4; }
    QString partTitle() const { return QStringLiteral("Part %1").arg(part); }
};

class Catalog {
public:
    QList<TestItem> tests;
    QList<QuizItem> quizzes;

    const TestItem* findTest(const QString& id) const;
    const QuizItem* findQuiz(const QString& id) const;
    QList<const TestItem*> testsOf(const QString& section) const;
    QList<const QuizItem*> quizzesOf(int part) const;
    // The question titled `title` of the test or quiz `id`.
    const QuestionItem* findQuestion(const QString& id, const QString& title) const;
};

// JSON forms read by the application. Each is one compact JSON object text.
QByteArray testTitleJson(const TestItem& test);
QByteArray listeningQuestionJson(const QuestionItem& question);
QByteArray questionJson(const QuestionItem& question);
QByteArray sectionJson(const SectionItem& section, const QString& contentId);
QByteArray quizTitleJson(const QuizItem& quiz);

} // namespace kobalin::service
