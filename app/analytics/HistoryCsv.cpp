/*
 * Builds the attempt history as CSV text and writes it to disk. historyCsv renders a header and
 * one row per attempt through row and field, and writeHistoryCsv stores the bytes with QSaveFile
 * so the target is replaced only by a complete file.
 */
#include "analytics/HistoryCsv.h"

#include <QSaveFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace kobalin::history {

namespace {

// What a spreadsheet may read as the start of a formula.
bool startsLikeFormula(const QString& text) {
    return !text.isEmpty() && u"=+-@\t\r"_s.contains(text.front());
}

QString field(const QString& value) {
    // The apostrophe is added before deciding on quotes: -5 becomes '-5, and a"b,c becomes
    // "a""b,c".
    const QString text = startsLikeFormula(value) ? u'\'' + value : value;
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

QString isoLocal(const std::optional<QDateTime>& moment) {
    if (!moment)
        return {};
    // Re-expressing the moment at its own offset keeps the clock time but makes the ISO text end
    // with that offset, such as +02:00.
    return moment->toOffsetFromUtc(moment->offsetFromUtc()).toString(Qt::ISODate);
}

QString row(const QStringList& fields) {
    QStringList written;
    written.reserve(fields.size());
    for (const QString& text : fields)
        written << field(text);
    // Each row, the header included, ends in CR LF.
    return written.join(u',') + "\r\n"_L1;
}

} // namespace

QByteArray historyCsv(const QList<AttemptEntry>& attempts) {
    QString csv = row(
        {u"date_time"_s, u"section"_s, u"test_id"_s, u"correct_answers"_s, u"score"_s, u"time_used"_s, u"on_time"_s});
    for (const AttemptEntry& attempt : attempts) {
        csv += row({isoLocal(attempt.savedAt), attempt.section, attempt.testId, QString::number(attempt.correct),
                    QString::number(attempt.score), timeUsed(attempt).value_or(QString()), attempt.onTime});
    }
    return csv.toUtf8();
}

QString writeHistoryCsv(const QString& path, const QList<AttemptEntry>& attempts) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = historyCsv(attempts);
    // A short write discards the temporary file, so the destination keeps its old content.
    if (file.write(bytes) != bytes.size()) {
        const QString failure = file.errorString();
        file.cancelWriting();
        return failure;
    }
    // commit renames the finished temporary file over the destination; a failure there is reported
    // the same way.
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace kobalin::history
