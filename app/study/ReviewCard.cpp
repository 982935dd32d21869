/*
 * Builds review cards and their keys; a word card is trimmed and lowered first, so "Apple " and
 * "apple" make one card.
 */
#include "study/ReviewCard.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace kobalin {

ReviewCard ReviewCard::question(const QString& source, const QString& part, const QString& label) {
    return {Kind::question, source, part, label};
}

ReviewCard ReviewCard::word(const QString& word) {
    return {Kind::word, QString(), QString(), word.trimmed().toLower()};
}

// Compact JSON arrays keep the fields apart, so a label that contains a comma or a bracket cannot
// make two different cards share a key.
QString ReviewCard::key() const {
    const QJsonArray parts =
        kind == Kind::word ? QJsonArray{u"word"_s, label} : QJsonArray{u"question"_s, source, part, label};
    return QString::fromUtf8(QJsonDocument(parts).toJson(QJsonDocument::Compact));
}

} // namespace kobalin
