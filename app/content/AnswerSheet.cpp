/*
 * Builds, edits, scores and serialises answer-sheet lists held as plain JSON arrays. putEntry
 * keeps one entry per label in label order. scoresOf and totalCorrect read a score list and turn
 * unreadable scores into 0. listToJson writes the lists with "title" first through OrderedJson.
 */
#include "content/AnswerSheet.h"

#include "core/Log.h"
#include "core/OrderedJson.h"

#include <QList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kobalin::answersheet {

QJsonObject answerEntry(const QString& label, int choiceIndex) {
    return QJsonObject{{u"title"_s, label}, {u"choiceIndex"_s, choiceIndex}};
}

QJsonObject scoreEntry(const QString& label, int score) {
    return QJsonObject{{u"title"_s, label}, {u"score"_s, score}};
}

void putEntry(QJsonArray& list, const QJsonObject& entry) {
    const QJsonValue title = entry.value("title"_L1);
    QList<QJsonValue> entries;
    entries.reserve(list.size() + 1);
    for (const QJsonValue& existing : std::as_const(list)) {
        // Compares whole JSON values, so when the new entry has no "title", every existing entry
        // without one is removed too.
        if (existing.toObject().value("title"_L1) != title)
            entries.append(existing);
    }
    entries.append(entry);
    // The comparison is by UTF-16 code units, so "Question 10" sorts before "Question 2"; titles
    // that are not text read as "" and keep their relative order because the sort is stable.
    std::stable_sort(entries.begin(), entries.end(), [](const QJsonValue& a, const QJsonValue& b) {
        return a.toObject().value("title"_L1).toString() < b.toObject().value("title"_L1).toString();
    });
    // The list's old contents are replaced by the sorted entries.
    list = QJsonArray();
    for (const QJsonValue& e : std::as_const(entries))
        list.append(e);
}

QList<int> scoresOf(const QJsonArray& scores) {
    QList<int> read;
    read.reserve(scores.size());
    qsizetype unreadable = 0;
    for (const QJsonValue& entry : scores) {
        const QJsonValue score = entry.toObject().value("score"_L1);
        // Only a JSON number equal to 0 or 1 counts, so the text "1" or the number 0.5 reads as 0;
        // toInt is exact for those two values.
        const bool zeroOrOne = score.isDouble() && (score.toDouble() == 0 || score.toDouble() == 1);
        if (!zeroOrOne)
            ++unreadable;
        read.append(zeroOrOne ? score.toInt() : 0);
    }
    // One log line for each list, not for each entry.
    if (unreadable > 0)
        logLine(QLatin1StringView(logprefix::mainService) +
                u"score list: %1 of %2 entries have a score other than 0 or 1, counted as 0"_s.arg(unreadable)
                    .arg(scores.size()));
    return read;
}

int totalCorrect(const QJsonArray& scores) {
    const QList<int> read = scoresOf(scores);
    // Every read value is 0 or 1, so counting the 1s equals the sum.
    return static_cast<int>(std::count(read.begin(), read.end(), 1));
}

QByteArray listToJson(const QJsonArray& list) {
    QList<QByteArray> items;
    items.reserve(list.size());
    for (const QJsonValue& value : list) {
        // Entries that are not objects are written as they stand.
        if (!value.isObject()) {
            items.append(compactJson(value));
            continue;
        }
        const QJsonObject object = value.toObject();
        OrderedJson ordered;
        if (object.contains("title"_L1))
            ordered.add(u"title"_s, object.value("title"_L1));
        // QJsonObject iterates its keys in sorted order, so the other members follow "title"
        // alphabetically.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() != "title"_L1)
                ordered.add(it.key(), it.value());
        }
        items.append(ordered.toJson());
    }
    // For example, [{"score":1,"title":"Q1"}] is written as [{"title":"Q1","score":1}].
    return '[' + items.join(',') + ']';
}

} // namespace kobalin::answersheet
