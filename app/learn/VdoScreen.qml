import QtQuick
import QtQuick.Controls
import Kobalin

// An episode: the title bar with the course title over the episode's column. Space plays or pauses the video.
Page {
    id: page

    required property string courseTitle
    // The episode's VDODetail.
    required property var detail

    objectName: "episodeScreen"
    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: page.courseTitle }

    Keys.onSpacePressed: detailView.playOrPause()
    // Closing the screen stops the video at once, before the screen itself goes away.
    StackView.onRemoved: detailView.release()

    VdoDetailTwo {
        id: detailView

        anchors.fill: parent
        courseTitle: page.courseTitle
        detail: page.detail
    }
}
