import QtQuick
import QtQuick.Controls
import Kobalin

// The study articles: six cards, each opening its page on the study-article site in the browser.
Page {
    id: page

    objectName: "ebookScreen"
    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: "E-book" }

    EbookVcCollectionView {
        width: Math.min(parent.width - 32, 1000)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }
}
