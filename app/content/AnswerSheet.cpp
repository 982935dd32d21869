#include "content/AnswerSheet.h"

#include "core/OrderedJson.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <limits>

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
        if (existing.toObject().value("title"_L1) != title)
            entries.append(existing);
    }
    entries.append(entry);
    std::stable_sort(entries.begin(), entries.end(), [](const QJsonValue& a, const QJsonValue& b) {
        return a.toObject().value("title"_L1).toString() < b.toObject().value("title"_L1).toString();
    });
    list = QJsonArray();
    for (const QJsonValue& e : std::as_const(entries))
        list.append(e);
}

std::optional<int> totalCorrect(const QJsonArray& scores, QString* error) {
    double sum = 0;
    for (qsizetype i = 0; i < scores.size(); ++i) {
        const QJsonValue score = scores.at(i).toObject().value("score"_L1);
        if (!scores.at(i).isObject() || !score.isDouble()) {
            if (error)
                *error = u"score entry %1 has no number under \"score\""_s.arg(i);
            return std::nullopt;
        }
        sum += score.toDouble();
    }
    const double whole = std::trunc(sum);
    if (!(std::fabs(whole) <= std::numeric_limits<int>::max())) {
        if (error)
            *error = u"score total %1 is out of range"_s.arg(sum);
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

QByteArray listToJson(const QJsonArray& list) {
    QList<QByteArray> items;
    items.reserve(list.size());
    for (const QJsonValue& value : list) {
        if (!value.isObject()) {
            items.append(compactJson(value));
            continue;
        }
        const QJsonObject object = value.toObject();
        OrderedJson ordered;
        if (object.contains("title"_L1))
            ordered.add(u"title"_s, object.value("title"_L1));
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() != "title"_L1)
                ordered.add(it.key(), it.value());
        }
        items.append(ordered.toJson());
    }
    return '[' + items.join(',') + ']';
}

} // namespace kobalin::answersheet
