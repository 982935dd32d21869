import QtQuick
import QtQuick.Controls
import Kobalin

// The saved answers of one part, under the part's name. The saved-answer store keeps the list: it fetches it when
// the screen opens and again when an answer is removed from a review.
Page {
    id: page

    required property string part

    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: page.part }

    FavAnswerListDetail {
        anchors.fill: parent
        focus: true
        part: page.part
    }
}
