/*
 * Turns answer records and finish-quiz records into QVariant maps and lists for QML, nesting the
 * time use inside each answer record and the answer records inside each finish-quiz record's data.
 */
#include "content/RecordsForQml.h"

namespace kobalin {

namespace {
// A missing text becomes an invalid QVariant, which the views see as undefined rather than as an
// empty string.
QVariant textOrUndefined(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant();
}
} // namespace

QVariantMap timeUseForQml(const TimeUse& timeUse) {
    return {{QStringLiteral("timeUse"), textOrUndefined(timeUse.timeUse)},
            {QStringLiteral("userOnTime"), textOrUndefined(timeUse.userOnTime)}};
}

QVariantMap answerRecordForQml(const AnswerRecordModel& record) {
    return {{QStringLiteral("timeUse"), timeUseForQml(record.timeUse)},
            {QStringLiteral("timestamp"), textOrUndefined(record.timestamp)},
            {QStringLiteral("lisofanswer"), record.lisofanswer.toVariantList()},
            {QStringLiteral("lisofscore"), record.lisofscore.toVariantList()}};
}

QVariantList answerRecordsForQml(const QList<AnswerRecordModel>& records) {
    QVariantList list;
    // The list keeps the records' order.
    list.reserve(records.size());
    for (const AnswerRecordModel& record : records)
        list.append(answerRecordForQml(record));
    return list;
}

QVariantMap finishQuizForQml(const FinishQuizModel& model) {
    // The data map carries only the answer record list, under the key "timestamp".
    return {{QStringLiteral("id"), model.id},
            {QStringLiteral("data"),
             QVariantMap{{QStringLiteral("timestamp"), answerRecordsForQml(model.data.timestamp)}}}};
}

QVariantList finishQuizzesForQml(const QList<FinishQuizModel>& models) {
    QVariantList list;
    list.reserve(models.size());
    for (const FinishQuizModel& model : models)
        list.append(finishQuizForQml(model));
    return list;
}

} // namespace kobalin
