// One thing to review: a question of a test or quiz, or a saved word. A question is told apart by where it comes
// from (the test or quiz identifier, the part, the question's label such as "Question 12"), a word by the word in
// lower case; the same question wrong twice or wrong and starred is one card. The fields are what the review
// screen needs to fetch the card's content again.
#pragma once

#include <QString>

namespace kobalin {

struct ReviewCard {
    enum class Kind { question, word };

    Kind kind = Kind::question;
    QString source; // a question's test or quiz identifier; "" for a word
    QString part;   // the part or section a question's record was saved under; "" for a word
    QString label;  // a question's label, or the word of a word card (trimmed, lower case)

    static ReviewCard question(const QString& source, const QString& part, const QString& label);
    static ReviewCard word(const QString& word);

    // The card's identity among one user's cards: compact JSON, ["question", source, part, label] or
    // ["word", word].
    QString key() const;

    friend bool operator==(const ReviewCard&, const ReviewCard&) = default;
};

} // namespace kobalin
