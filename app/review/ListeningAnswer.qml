import QtQuick
import Kobalin

// The review of a Listening question, with the question's own audio at the bottom.
AnswerReview {
    listening: true
}
