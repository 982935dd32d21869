import QtQuick
import Kobalin

// The number of review cards due today, on the home menu's "ทบทวนวันนี้" card. It counts again whenever Home comes
// back to the front (a save confirmed or a review held meanwhile changes it at once too).
Rectangle {
    id: badge

    objectName: "dueBadge"
    implicitWidth: label.implicitWidth + 28
    implicitHeight: 36
    radius: 18
    color: DailyReviewProvider.dueToday > 0 ? "#c62828" : "#607d8b"
    Component.onCompleted: DailyReviewProvider.refresh()
    onVisibleChanged: {
        if (visible)
            DailyReviewProvider.refresh();
    }

    PlainText {
        id: label

        anchors.centerIn: parent
        text: "ถึงกำหนด " + DailyReviewProvider.dueToday + " ใบ"
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: "white"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
