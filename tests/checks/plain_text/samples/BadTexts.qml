pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// Every way the check must catch a server text that could be read as markup.
Item {
    id: root

    property string serverText: "Paris <img src=\"http://127.0.0.1:9/p.png\">"
    property alias exposed: hidden.text // expect: alias

    function fill(reply: string): void {
        const line = reply.trim();
        target.text = line; // expect: assign
    }

    Text {
        text: root.serverText // expect: text
    }
    Label { text: "Error: " + root.serverText } // expect: text
    Text {
        id: target
    }
    Text {
        id: hidden
    }
    Text {
        text: root.serverText // expect: text
              + ""
    }
    SamplePlain {
        textFormat: Text.StyledText // expect: format
        text: root.serverText
    }
    Text {
        textFormat: Text.AutoText // expect: format
        text: `${root.serverText}`
    }
    Column {
        Repeater {
            model: [root.serverText]

            delegate: Text {
                required property string modelData

                text: modelData // expect: text
            }
        }
    }
    Button {
        text: root.serverText // expect: control
    }
    SampleStyledButton {
        text: root.serverText // expect: control
    }
    TabButton { text: root.serverText } // expect: control
    Dialog {
        title: root.serverText // expect: control
    }
    ToolTip {
        text: root.serverText // expect: control
    }
    Rectangle {
        ToolTip.visible: true
        ToolTip.text: root.serverText // expect: tooltip
    }
    TextField {
        placeholderText: root.serverText // expect: placeholder
    }
    Item {
        component Line: Text {
            font.pixelSize: 12
        }
        Line {
            text: root.serverText // expect: text
        }
    }
}
