// Content records as plain JavaScript values for the question views: objects with the JSON keys, absent
// members undefined.
#pragma once

#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QVariantList>
#include <QVariantMap>

namespace kobalin {

QVariantMap questionForQml(const Questions& question);
// {"audioLinkNoDirection", "quizDetails": [questions]}
QVariantMap sectionForQml(const QuizTopSectionDataAndQuestionDetailsModel& section);
QVariantList sectionsForQml(const QList<QuizTopSectionDataAndQuestionDetailsModel>& sections);

} // namespace kobalin
