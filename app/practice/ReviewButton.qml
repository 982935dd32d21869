import QtQuick
import QtQuick.Layouts
import Kobalin

// The bar under a question whose answers are shown. The review sheet it opens arrives with the answer review;
// until then the bar is shown disabled.
ColumnLayout {
    spacing: 0

    Item { Layout.preferredHeight: 15 }
    PillButton {
        objectName: "reviewButton"
        Layout.fillWidth: true
        text: "ดูเฉลยละเอียด"
        enabled: false
    }
}
