/*
 * Turns saved attempts, starred questions and saved words into lists of review cards without
 * duplicates. Each builder keeps a key set for its own call and passes every candidate through
 * addOnce, which drops empty labels and repeated keys while keeping first-seen order. fromAttempt
 * adds the wrong answers first. Then, when question labels are given, it adds every label that
 * appears in neither the answer list nor the score list.
 */
#include "study/CardSource.h"

#include <QJsonObject>
#include <QSet>

using namespace Qt::StringLiterals;

namespace kobalin::cardsource {

namespace {

// Appends `card` unless a card with its key is there already.
void addOnce(QList<ReviewCard>& cards, QSet<QString>& keys, const ReviewCard& card) {
    // An empty label never becomes a card, whatever the card factory made of the title, label or
    // word.
    if (card.label.isEmpty())
        return;
    const QString key = card.key();
    if (keys.contains(key))
        return;
    keys.insert(key);
    cards.append(card);
}

// The labels of a list's entries whose "title" is text.
QSet<QString> labelsOf(const QJsonArray& list) {
    QSet<QString> labels;
    for (const QJsonValue& entry : list) {
        const QJsonValue title = entry.toObject().value(u"title"_s);
        if (title.isString())
            labels.insert(title.toString());
    }
    return labels;
}

bool isWrong(const QJsonObject& score) {
    const QJsonValue value = score.value(u"score"_s);
    // A score counts as wrong only if it is numerically zero: a missing score, a text "0" or any
    // non-zero number does not.
    return score.value(u"title"_s).isString() && value.isDouble() && value.toDouble() == 0.0;
}

} // namespace

QList<ReviewCard> fromAttempt(const QString& source, const QString& part, const QJsonArray& answers,
                              const QJsonArray& scores, const QStringList& questionLabels) {
    QList<ReviewCard> cards;
    if (source.isEmpty())
        return cards;
    QSet<QString> keys;
    for (const QJsonValue& entry : scores) {
        const QJsonObject score = entry.toObject();
        if (isWrong(score))
            addOnce(cards, keys, ReviewCard::question(source, part, score.value(u"title"_s).toString()));
    }
    // Entries without a text title contribute no label, so their question can still count as
    // blank.
    const QSet<QString> answered = labelsOf(answers) + labelsOf(scores);
    for (const QString& label : questionLabels)
        if (!answered.contains(label))
            addOnce(cards, keys, ReviewCard::question(source, part, label));
    return cards;
}

QList<ReviewCard> fromStarred(const QString& source, const QString& part, const QStringList& questionTitles) {
    QList<ReviewCard> cards;
    if (source.isEmpty())
        return cards;
    QSet<QString> keys;
    for (const QString& title : questionTitles)
        addOnce(cards, keys, ReviewCard::question(source, part, title));
    return cards;
}

QList<ReviewCard> fromSavedWords(const QStringList& words) {
    QList<ReviewCard> cards;
    QSet<QString> keys;
    for (const QString& word : words)
        addOnce(cards, keys, ReviewCard::word(word));
    return cards;
}

} // namespace kobalin::cardsource
