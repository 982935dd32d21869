import QtQuick
import QtQuick.Controls

// What the check must let through: literals, plain text elements and controls that draw plain text themselves.
Item {
    id: root

    property string serverText: "Paris <img src=\"http://127.0.0.1:9/p.png\">"
    property alias exposed: shown.text
    readonly property var notes: ({ text: root.serverText })

    function fill(reply: string): void {
        shown.text = reply;
        root.notes.text = reply;
    }

    Text {
        text: "ข้อสอบ" // a literal is never markup here
        font.pixelSize: 14
    }
    Text {
        text: 'single quoted literal'
    }
    Text {
        textFormat: Text.PlainText
        text: root.serverText
    }
    SamplePlain {
        id: shown

        text: root.serverText
    }
    Label {
        textFormat: Label.PlainText
        text: root.serverText
    }
    TextMetrics {
        text: root.serverText
    }
    SampleOwnButton {
        text: root.serverText
    }
    Button {
        text: "ตกลง"
    }
    Dialog {
        title: root.serverText
        header: SamplePlain {
            text: root.serverText
        }
    }
    Rectangle {
        ToolTip.text: "literal tip"
    }
    TextField {
        placeholderText: "ค้นหา"
        text: root.serverText
    }
    Item {
        component Line: Text {
            textFormat: Text.PlainText
        }
        Line {
            text: root.serverText
        }
    }
}
