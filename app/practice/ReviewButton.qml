import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The bar under a question whose answers are shown: "ดูเฉลยละเอียด" opens the question's review in a sheet from
// the bottom of the window. While the sheet is open the bar does nothing more. The review stands above practice,
// so the sheet is made from its address, as a screen of a higher area is opened.
ColumnLayout {
    id: bar

    required property var question
    // The open sheet; null once it has closed (it destroys itself).
    property Drawer sheet: null

    spacing: 0

    Item { Layout.preferredHeight: 15 }
    PillButton {
        objectName: "reviewButton"
        Layout.fillWidth: true
        text: "ดูเฉลยละเอียด"
        onClicked: {
            if (bar.sheet)
                return;
            const component = Qt.createComponent(Qt.resolvedUrl("../review/AnswerReviewSheet.qml"));
            bar.sheet = component.createObject(bar, { question: bar.question }) as Drawer;
            bar.sheet.open();
        }
    }
}
