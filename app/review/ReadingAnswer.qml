import QtQuick
import Kobalin

// The review of a Reading question.
AnswerReview {
    listening: false
}
