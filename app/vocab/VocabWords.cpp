/*
 * Builds a passage's word list and filters word lists for the search box; both are stateless
 * static helpers.
 */
#include "vocab/VocabWords.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace kobalin {

QStringList VocabWords::createListOfWord(const QString& text) {
    // The anchored pattern must match the whole piece, so "don't" or "word," is dropped. Empty
    // pieces from repeated spaces fail the "+" and are skipped too.
    static const QRegularExpression lettersOnly(QRegularExpression::anchoredPattern(u"[a-zA-Z]+"_s));
    static const QSet<QString> stopWords{u"a"_s, u"an"_s, u"the"_s, u"i"_s};
    QStringList words;
    QSet<QString> seen;
    for (const QString& piece : text.split(u' ')) {
        if (!lettersOnly.match(piece).hasMatch())
            continue;
        // Lower-casing first makes the stop-word and repeat checks ignore case, so "The" is
        // removed and "Run" after "run" is skipped.
        const QString word = piece.toLower();
        if (stopWords.contains(word) || seen.contains(word))
            continue;
        seen.insert(word);
        words << word;
    }
    return words;
}

QStringList VocabWords::filterWords(const QStringList& words, const QString& query) {
    const QString wanted = query.trimmed();
    if (wanted.isEmpty())
        return words;
    // Keeps each word that contains the trimmed query anywhere, e.g. "ear" keeps "learn" and
    // "early".
    return words.filter(wanted, Qt::CaseInsensitive);
}

} // namespace kobalin
