// The exported attempt history: a CSV file in UTF-8 with a header row and one row per attempt, lines ending in
// CR LF. A field holding a comma, a quote or a line break is quoted, its quotes doubled. A field that begins with
// "=", "+", "-", "@", a tab or a carriage return is written after a "'", so that a spreadsheet shows it as text and
// never runs it as a formula (test identifiers come from the service).
#pragma once

#include "analytics/AttemptHistory.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kobalin::history {

// Header: date_time, section, test_id, correct_answers, score, time_used, on_time. The date and time are ISO 8601
// in local time with the offset from UTC (empty when the record has none); time_used is HH:MM:SS or empty.
QByteArray historyCsv(const QList<AttemptEntry>& attempts);

// Writes historyCsv to `path` through a temporary file renamed into place, so a failed write leaves no partial
// file and an existing file unchanged. Returns the failure, or an empty text on success.
QString writeHistoryCsv(const QString& path, const QList<AttemptEntry>& attempts);

} // namespace kobalin::history
