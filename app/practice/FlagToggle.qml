import QtQuick
import QtQuick.Layouts
import Kobalin

// "ไม่แน่ใจ": flags a question to come back to, and takes the flag away again. It acts only while the attempt is
// taken; once answers are shown it stays as a mark on a flagged question. The key F does the same from the pages.
PressableButton {
    id: toggle

    required property Attempt attempt
    required property string label

    // The flags as a plain list, so the binding follows their changes.
    readonly property var flags: attempt.flaggedQuestions
    readonly property bool flagged: flags.indexOf(label) >= 0

    objectName: "flagToggle"
    implicitWidth: implicitContentWidth + 24
    implicitHeight: 34
    text: "ไม่แน่ใจ"
    enabled: attempt.testStatus === TestStatus.TestStatus.newTest
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: flagged
    Accessible.onToggleAction: clicked()
    onClicked: attempt.toggleFlag(label)

    background: Rectangle {
        radius: height / 2
        color: toggle.flagged ? "#ef6c00" : "#fff3e0"
        border.width: toggle.visualFocus ? 3 : 1
        border.color: toggle.visualFocus ? "#90caf9" : "#ef6c00"
    }
    contentItem: RowLayout {
        spacing: 4

        PlainText {
            text: toggle.flagged ? "flag" : "outlined_flag"
            font.family: Theme.iconFontFamily
            font.pixelSize: 20
            color: toggle.flagged ? "white" : "#ef6c00"
            Accessible.ignored: true
        }
        PlainText {
            text: toggle.text
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: toggle.flagged ? "white" : "#ef6c00"
            Accessible.ignored: true
        }
    }
}
