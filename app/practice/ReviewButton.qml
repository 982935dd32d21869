import QtQuick
import QtQuick.Layouts
import Kobalin

// The bar under a question whose answers are shown: "ดูเฉลยละเอียด" opens the question's review in a sheet from
// the bottom of the window. While the sheet is open the bar does nothing more.
ColumnLayout {
    id: bar

    required property var question
    // The open sheet; null once it has closed (it destroys itself).
    property AnswerReviewSheet sheet: null

    spacing: 0

    Item { Layout.preferredHeight: 15 }
    PillButton {
        objectName: "reviewButton"
        Layout.fillWidth: true
        text: "ดูเฉลยละเอียด"
        onClicked: {
            if (bar.sheet)
                return;
            bar.sheet = sheetComponent.createObject(bar, { question: bar.question });
            bar.sheet.open();
        }
    }

    Component {
        id: sheetComponent

        AnswerReviewSheet {}
    }
}
