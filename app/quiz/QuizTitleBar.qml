import QtQuick
import Kobalin

// The title bar of a quiz list: the close button and the title, and at the right the flag button that opens the
// quizzes already done.
ScreenTitleBar {
    id: bar

    property bool showsFlag: true

    signal flagClicked

    IconButton {
        objectName: "flagButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.showsFlag
        glyph: "flag"
        glyphColor: "white"
        glyphSize: 28
        text: "ควิซที่ทำแล้ว"
        onClicked: bar.flagClicked()
    }
}
