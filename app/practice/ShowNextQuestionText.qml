import QtQuick
import Kobalin

// The hint under the last question of a page: a gap of 25 above "เลื่อนขวาเพื่อดูข้อถัดไป" (swipe right for the next
// question); under Question 100 the gap alone.
Column {
    id: root

    // The label of the page's last question.
    property string label: ""

    Item {
        width: 1
        height: 25
    }

    Text {
        width: root.width
        visible: root.label !== "Question 100"
        text: "เลื่อนขวาเพื่อดูข้อถัดไป"
        wrapMode: Text.Wrap
        font: Theme.bodyMedium
        color: Theme.bodyMediumColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
