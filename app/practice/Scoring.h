// TOEIC section score conversion and the clock text of the answer sheet. Pure functions, no QML.
#pragma once

#include <QString>

#include <chrono>

namespace kobalin::scoring {

// The scaled Listening score (5-495, "0" for no correct answer) for a number of correct answers, as text.
// A number outside 0-100 gives "0".
QString convertListeningScore(int correct);

// The scaled Reading score, same rules, with the Reading table.
QString convertReadingScore(int correct);

// HH:MM:SS: whole hours (not limited to two digits), then the minutes and seconds left over; every number under
// 10 gets a leading "0". 4500 s gives "01:15:00".
QString timeDurationToString(std::chrono::milliseconds duration);

} // namespace kobalin::scoring
