/*
 * Turns a count of correct answers into a scaled section score by indexing one of two 101-entry
 * tables, and formats a duration as hours, minutes and seconds. The functions take values and keep
 * no state. Scores come back as text.
 */
#include "practice/Scoring.h"

#include <array>

namespace kobalin::scoring {

namespace {

// Index = number of correct answers out of 100.
constexpr std::array<int, 101> listeningTable{
    0,   5,   5,   5,   5,   5,   5,   5,   5,   5,   // 0
    5,   5,   5,   5,   5,   5,   5,   5,   10,  15,  // 10
    20,  25,  30,  35,  40,  45,  50,  55,  60,  70,  // 20
    80,  85,  90,  95,  100, 105, 115, 125, 135, 140, // 30
    150, 160, 170, 175, 180, 190, 200, 205, 215, 220, // 40: 43 is set halfway between its neighbours 170 and 180
    225, 230, 235, 245, 255, 260, 265, 275, 285, 290, // 50
    295, 300, 310, 320, 325, 330, 335, 340, 345, 350, // 60
    355, 360, 365, 370, 375, 385, 395, 400, 405, 415, // 70
    420, 425, 430, 435, 440, 445, 455, 460, 465, 475, // 80
    480, 485, 490, 495, 495, 495, 495, 495, 495, 495, // 90
    495,                                              // 100
};

// Indexed the same way as the Listening table: 40 correct Reading answers give 115, where
// Listening gives 150.
constexpr std::array<int, 101> readingTable{
    0,   5,   5,   5,   5,   5,   5,   5,   5,   5,   // 0
    5,   5,   5,   5,   5,   5,   5,   5,   5,   5,   // 10
    5,   5,   10,  15,  20,  25,  30,  35,  40,  45,  // 20
    55,  60,  65,  70,  75,  80,  85,  90,  95,  105, // 30
    115, 120, 125, 130, 135, 140, 145, 155, 160, 170, // 40
    175, 185, 195, 205, 210, 215, 220, 230, 240, 245, // 50
    250, 255, 260, 270, 275, 280, 285, 290, 295, 295, // 60
    300, 310, 315, 320, 325, 330, 335, 340, 345, 355, // 70
    360, 375, 375, 385, 390, 395, 405, 415, 420, 425, // 80
    435, 440, 450, 455, 460, 470, 475, 485, 485, 490, // 90
    495,                                              // 100
};

QString lookUp(const std::array<int, 101>& table, int correct) {
    // Counts below 0 or above 100 give "0" instead of reading outside the table.
    if (correct < 0 || correct >= static_cast<int>(table.size()))
        return QStringLiteral("0");
    return QString::number(table[static_cast<size_t>(correct)]);
}

QString twoDigits(long long n) {
    // Only values under 10 are padded, so 100 hours stay "100" and 7 becomes "07".
    return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}

} // namespace

QString convertListeningScore(int correct) {
    return lookUp(listeningTable, correct);
}

QString convertReadingScore(int correct) {
    return lookUp(readingTable, correct);
}

QString timeDurationToString(std::chrono::milliseconds duration) {
    using namespace std::chrono;
    // Example 90061000 ms: totalMinutes 1501, hours 25, minutes 1501 - 1500 = 1, seconds 90061 -
    // 90060 = 1, giving "25:01:01".
    const long long totalMinutes = duration_cast<minutes>(duration).count();
    const long long hours = duration_cast<std::chrono::hours>(duration).count();
    const long long minutes = totalMinutes - 60 * hours;
    // Seconds are taken from the whole-minute count, so they stay in 0-59; parts of a second are
    // dropped, and 1999 ms gives "00:00:01".
    const long long seconds = duration_cast<std::chrono::seconds>(duration).count() - 60 * totalMinutes;
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds);
}

} // namespace kobalin::scoring
