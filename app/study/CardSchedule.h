// Where one review card stands: its place in learning, its memory (stability and difficulty) and when it is due.
// A card never graded is new: due from the moment it was added, with no memory yet. The numbers of the two
// enumerations are stored in the review database and must not change.
#pragma once

#include <QDateTime>

namespace kobalin {

// The learner's answer to "did you remember it?", worst to best. The review screen names them "ลืม", "ยาก", "ได้"
// and "ง่าย".
enum class Grade { again = 1, hard = 2, good = 3, easy = 4 };

enum class CardState {
    newCard = 0,    // never graded
    learning = 1,   // graded, still on its first short steps (minutes apart)
    review = 2,     // scheduled whole days apart
    relearning = 3, // forgotten in review, back on short steps
};

struct CardSchedule {
    CardState state = CardState::newCard;
    int step = 0;          // the learning or relearning step the card is on; 0 otherwise
    double stability = 0;  // days until the chance of recall falls to 90 %; 0 while new
    double difficulty = 0; // 1 (easiest) to 10; 0 while new
    QDateTime due;         // UTC
    QDateTime lastReview;  // UTC; null while new

    friend bool operator==(const CardSchedule&, const CardSchedule&) = default;
};

} // namespace kobalin
