import QtQuick
import Kobalin

// One block of question text. The text "nil" (or no value at all) shows an empty box; each backslash followed by
// n in the content starts a new line. Bold text is Prompt 700 at 21 px in black, other text the display-medium
// role of the theme.
Item {
    id: root

    // The content value as the question holds it (normally a text).
    property var content: "nil"
    property bool bold: false

    readonly property bool isNil: content === "nil" || content === undefined || content === null
    readonly property string shownText: isNil ? "" : String(content).replace(/\\n/g, "\n")

    implicitWidth: isNil ? 0 : label.implicitWidth
    implicitHeight: isNil ? 0 : label.implicitHeight

    PlainText {
        id: label

        visible: !root.isNil
        width: root.width
        text: root.shownText
        wrapMode: Text.Wrap
        font: root.bold ? Qt.font({ family: Theme.fontFamily, pixelSize: 21, weight: 700 }) : Theme.displayMedium
        color: root.bold ? "black" : Theme.displayMediumColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
