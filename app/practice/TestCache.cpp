/*
 * Turns the resume record to and from JSON, and converts a play position to and from its stored
 * text. toJson writes only the fields that are present. fromJson reads each key through readField,
 * which keeps an absent key absent and rejects a key of the wrong JSON type. audioPositionText and
 * audioPositionFromText are inverses up to rounding: 725340 ms is written as "0:12:05.340000" and
 * read back as 725340.
 */
#include "practice/TestCache.h"

#include "content/AnswerSheet.h"

#include <QJsonDocument>

namespace kobalin {

namespace {

// An absent key succeeds and leaves the field empty. A QString field takes only a JSON string, and
// every other field takes only an array. Anything else fails, JSON null included, and the error
// names the key.
template <typename T>
bool readField(const QJsonObject& object, const char* key, std::optional<T>& field, QString* error) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return true;
    if constexpr (std::is_same_v<T, QString>) {
        if (value.isString()) {
            field = value.toString();
            return true;
        }
    } else {
        if (value.isArray()) {
            field = value.toArray();
            return true;
        }
    }
    *error = QStringLiteral("resume record member \"%1\" has the wrong type").arg(QLatin1String(key));
    return false;
}

} // namespace

// An absent field is left out rather than written as null, so fromJson reads it back as absent.
// Both answer lists go through answersheet::listToJson as raw text, and the flags are written as
// compact JSON.
OrderedJson TestCache::toJson() const {
    OrderedJson json;
    if (title)
        json.add(QStringLiteral("title"), *title);
    if (realTestUserAnswer)
        json.addRaw(QStringLiteral("realTestUserAnswer"), answersheet::listToJson(*realTestUserAnswer));
    if (realTestUserScore)
        json.addRaw(QStringLiteral("realTestUserScore"), answersheet::listToJson(*realTestUserScore));
    if (audioRemain)
        json.add(QStringLiteral("audioRemain"), *audioRemain);
    if (timeRemain)
        json.add(QStringLiteral("timeRemain"), *timeRemain);
    if (flaggedQuestions)
        json.addRaw(QStringLiteral("flaggedQuestions"),
                    QJsonDocument(*flaggedQuestions).toJson(QJsonDocument::Compact));
    return json;
}

// The && chain stops at the first wrong-typed key, so `error` holds that key's message and the
// partly filled cache is dropped.
std::optional<TestCache> TestCache::fromJson(const QJsonObject& object, QString* error) {
    TestCache cache;
    if (readField(object, "title", cache.title, error) &&
        readField(object, "realTestUserAnswer", cache.realTestUserAnswer, error) &&
        readField(object, "realTestUserScore", cache.realTestUserScore, error) &&
        readField(object, "audioRemain", cache.audioRemain, error) &&
        readField(object, "timeRemain", cache.timeRemain, error) &&
        readField(object, "flaggedQuestions", cache.flaggedQuestions, error))
        return cache;
    return std::nullopt;
}

QStringList TestCache::flags() const {
    QStringList labels;
    for (const QJsonValue& label : flaggedQuestions.value_or(QJsonArray()))
        if (label.isString())
            labels.append(label.toString());
    return labels;
}

QString audioPositionText(qint64 milliseconds) {
    const qint64 hours = milliseconds / 3'600'000;
    const qint64 minutes = milliseconds / 60'000 % 60;
    const qint64 seconds = milliseconds / 1000 % 60;
    // The leftover milliseconds are shown as six-digit microseconds: 340 ms becomes 340000.
    const qint64 microseconds = milliseconds % 1000 * 1000;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(microseconds, 6, 10, QLatin1Char('0'));
}

// Splitting "" gives one empty piece, which is not a number, so empty text yields nothing. Any
// pieces before the last three are ignored.
std::optional<qint64> audioPositionFromText(const QString& text) {
    const QStringList pieces = text.split(QLatin1Char(':'));
    bool ok = false;
    const double seconds = pieces.last().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    double minutes = 0;
    double hours = 0;
    if (pieces.size() >= 2) {
        minutes = pieces.at(pieces.size() - 2).toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (pieces.size() >= 3) {
        hours = pieces.at(pieces.size() - 3).toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    // The seconds and the hours-plus-minutes are rounded separately before they are summed. For
    // "0:12:05.340000" that is 5340000 + 720000000 = 725340000 µs, returned as 725340 ms.
    const qint64 microseconds = qRound64(seconds * 1e6) + qRound64((hours * 3600 + minutes * 60) * 1e6);
    return microseconds / 1000;
}

} // namespace kobalin
