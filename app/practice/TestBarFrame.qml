import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The bar over the question pages: the close button and, during an attempt, "submit" at the left, which asks
// first (SubmitDialog: how many questions are blank and flagged); the bar's own controls at the right; and an
// optional row below.
Rectangle {
    id: frame

    // The attempt the bar times, submits and closes.
    required property Attempt attempt
    default property alias trailing: trailingRow.data
    property alias below: belowArea.data
    // Whether the questions are on screen; until then the attempt can be neither timed nor submitted.
    property bool questionsShown: true
    // The pages of the attempt (their questions are counted before submitting).
    property var questions: []
    readonly property bool canSubmit: questionsShown && attempt.testStatus === TestStatus.TestStatus.newTest

    // The control that reads the time left to a screen reader (the Reading clock, the Listening play button):
    // it says it when it takes the keyboard, and T gives it the keyboard from anywhere on the test screen.
    property Item timeControl: null
    property real timeLeftMs: 0
    // The time left as it was when last read: a running clock would otherwise be read out every second.
    property string spokenTimeLeft: ""

    function readTimeLeft() {
        spokenTimeLeft = PracticeFormat.spokenTimeLeft(timeLeftMs);
    }

    signal closeRequested
    signal submitRequested

    // How saving the submitted attempt went, for 4 seconds at the bottom of the window.
    function showSaveOutcome(result) {
        Snack.show(frame, result === "success" ? "บันทึกคำตอบสำเร็จ" : "บันทึกคำตอบไม่สำเร็จ");
    }

    color: "#efebe6"

    Shortcut {
        sequence: "T"
        enabled: frame.visible && frame.timeControl !== null && frame.timeControl.visible
        onActivated: {
            frame.readTimeLeft();
            frame.timeControl.forceActiveFocus(Qt.ShortcutFocusReason);
        }
    }

    Rectangle {
        // soft shadow below the bar
        anchors.top: parent.bottom
        width: parent.width
        height: 6
        gradient: Gradient {
            GradientStop { position: 0; color: "#33000000" }
            GradientStop { position: 1; color: "#00000000" }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 50
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            IconButton {
                objectName: "closeBarButton"
                glyph: "close"
                text: "ปิด"
                onClicked: frame.closeRequested()
            }
            Item {
                Layout.preferredWidth: 15
                visible: frame.canSubmit
            }
            PressableButton {
                id: submitButton

                objectName: "submitButton"
                visible: frame.canSubmit
                Layout.preferredWidth: 100
                Layout.preferredHeight: 40
                text: "submit"
                onClicked: submitDialog.open()
                background: Rectangle {
                    radius: 20
                    color: submitButton.down ? "#1565c0" : "#1e88e5"
                    border.width: submitButton.visualFocus ? 3 : 0
                    border.color: "#0d2c54"
                }
                contentItem: Text {
                    text: "submit"
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }
            Item { Layout.fillWidth: true }
            RowLayout {
                id: trailingRow

                spacing: 12
            }
        }
        Item {
            id: belowArea

            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    SubmitDialog {
        id: submitDialog

        attempt: frame.attempt
        questions: frame.questions
        onSubmitConfirmed: frame.submitRequested()
    }
}
