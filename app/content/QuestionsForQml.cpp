/*
 * Turns content records into QVariant maps and lists for QML, one entry per JSON key. Each
 * QJsonValue goes through toVariant, so an undefined member becomes an invalid QVariant and
 * reaches the views as undefined. A section maps each of its questions in turn, and a section list
 * maps each section.
 */
#include "content/QuestionsForQml.h"

namespace kobalin {

QVariantMap questionForQml(const Questions& q) {
    // Only A, B, C and D of the choice are passed on.
    const QVariantMap choice{{QStringLiteral("A"), q.choice.A.toVariant()},
                             {QStringLiteral("B"), q.choice.B.toVariant()},
                             {QStringLiteral("C"), q.choice.C.toVariant()},
                             {QStringLiteral("D"), q.choice.D.toVariant()}};
    // The keys must stay spelled as the JSON keys, "quesionNumber" included, because the views
    // read the values by these names.
    return {{QStringLiteral("quizContentID"), q.quizContentID.toVariant()},
            {QStringLiteral("title"), q.title.toVariant()},
            {QStringLiteral("imgURL"), q.imgURL.toVariant()},
            {QStringLiteral("questionAudio"), q.questionAudio.toVariant()},
            {QStringLiteral("correctChoice"), q.correctChoice.toVariant()},
            {QStringLiteral("correctChoiceIndex"), q.correctChoiceIndex.toVariant()},
            {QStringLiteral("answerScript"), q.answerScript.toVariant()},
            {QStringLiteral("choice"), choice},
            {QStringLiteral("quizQuestion"), q.quizQuestion.toVariant()},
            {QStringLiteral("questionDescription"), q.questionDescription.toVariant()},
            {QStringLiteral("imgURL1"), q.imgURL1.toVariant()},
            {QStringLiteral("imgURL2"), q.imgURL2.toVariant()},
            {QStringLiteral("imgURL3"), q.imgURL3.toVariant()},
            {QStringLiteral("thaiImgURL1"), q.thaiImgURL1.toVariant()},
            {QStringLiteral("thaiImgURL2"), q.thaiImgURL2.toVariant()},
            {QStringLiteral("thaiImgURL3"), q.thaiImgURL3.toVariant()},
            {QStringLiteral("quesionNumber"), q.quesionNumber.toVariant()}};
}

QVariantMap sectionForQml(const QuizTopSectionDataAndQuestionDetailsModel& section) {
    // The questions keep the order of quizDetails.
    QVariantList questions;
    for (const Questions& question : section.quizDetails)
        questions.append(questionForQml(question));
    // Only these two keys exist in the section map.
    return {{QStringLiteral("audioLinkNoDirection"), section.audioLinkNoDirection.toVariant()},
            {QStringLiteral("quizDetails"), questions}};
}

// The sections keep their input order; an empty list gives an empty list.
QVariantList sectionsForQml(const QList<QuizTopSectionDataAndQuestionDetailsModel>& sections) {
    QVariantList list;
    for (const auto& section : sections)
        list.append(sectionForQml(section));
    return list;
}

} // namespace kobalin
