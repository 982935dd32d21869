import QtQuick
import Kobalin

// The correct-answer line under a question once answers are shown: a gap of 15, then
// "คำตอบที่ถูกต้องคือ " and the answer in the theme's display-medium style.
Column {
    id: root

    // The question's correctChoice.
    property var answer: ""

    Item {
        width: 1
        height: 15
    }

    PlainText {
        width: root.width
        text: "คำตอบที่ถูกต้องคือ " + (root.answer === undefined || root.answer === null ? "" : String(root.answer))
        wrapMode: Text.Wrap
        font: Theme.displayMedium
        color: Theme.displayMediumColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
