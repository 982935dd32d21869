import QtQuick
import QtQuick.Controls
import Kobalin

// The saved answers of one part, under the part's name: fetched again whenever the saved-answer store announces a
// change (an answer was removed from a review).
Page {
    id: page

    required property string part

    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: page.part }

    Connections {
        target: FavAnswerProvider
        function onChanged() {
            groups.run();
        }
    }

    FavAnswerListDetail {
        id: groups

        anchors.fill: parent
        focus: true
        part: page.part
    }
}
