// Attempt records as plain JavaScript values for the views: objects with the JSON keys, absent members
// undefined.
#pragma once

#include "content/AnswerRecordModel.h"
#include "content/FinishQuizModel.h"

#include <QList>
#include <QVariantList>
#include <QVariantMap>

namespace kobalin {

// {"timeUse", "userOnTime"}
QVariantMap timeUseForQml(const TimeUse& timeUse);
// {"timeUse": {...}, "timestamp", "lisofanswer", "lisofscore"}
QVariantMap answerRecordForQml(const AnswerRecordModel& record);
QVariantList answerRecordsForQml(const QList<AnswerRecordModel>& records);
// {"id", "data": {"timestamp": [records]}}
QVariantMap finishQuizForQml(const FinishQuizModel& model);
QVariantList finishQuizzesForQml(const QList<FinishQuizModel>& models);

} // namespace kobalin
