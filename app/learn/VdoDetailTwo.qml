import QtQuick
import QtQuick.Controls
import Kobalin

// The episode's column: the course title, the top description, the video player, the course page and document
// buttons, then the description. The grammar course plays in the video site's embedded player (its web engine
// is loaded only here); every other course plays the video's address in the application's own player.
Flickable {
    id: view

    required property string courseTitle
    required property var detail
    readonly property bool siteVideo: VideoSource.playsOnVideoSite(courseTitle)
    readonly property string embedAddress: siteVideo ? VideoSource.embedAddress(detail.vdoLink) : ""

    function playOrPause() {
        (player.item as VideoArea)?.playOrPause();
    }
    function release() {
        (player.item as VideoArea)?.release();
    }

    objectName: "episodeColumn"
    contentWidth: width
    contentHeight: column.height + 40
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    // Tab reaches the buttons under the player: the column scrolls to show them.
    KeepFocusInView {
        flickable: view
    }

    Column {
        id: column

        width: view.width
        spacing: 16

        Item {
            width: 1
            height: 70 - column.spacing
        }
        PlainText {
            width: parent.width - 50
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.courseTitle
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        PlainText {
            width: parent.width - 50
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.detail.topDescription
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Rectangle {
            id: playerArea

            objectName: "playerArea"
            width: view.width - 50
            height: view.width / 2
            anchors.horizontalCenter: parent.horizontalCenter
            color: "black"

            Loader {
                id: player

                objectName: "playerLoader"
                anchors.fill: parent
                Component.onCompleted: {
                    if (!view.siteVideo)
                        setSource(Qt.resolvedUrl("DirectVideoPlayer.qml"), { source: view.detail.vdoLink });
                    else if (view.embedAddress !== "" && VideoSource.webEngineCanRun())
                        setSource(Qt.resolvedUrl("SiteVideoView.qml"), { watchLink: view.detail.vdoLink });
                    else
                        setSource(Qt.resolvedUrl("VideoUnavailable.qml"), { watchLink: view.detail.vdoLink });
                }
                Binding {
                    target: player.item
                    property: "visibleBottom"
                    value: view.contentY + view.height - playerArea.y
                    when: player.item !== null
                }
                // The embedded web view could not be made (no web engine installed): the browser offer instead.
                onStatusChanged: {
                    if (status === Loader.Error)
                        setSource(Qt.resolvedUrl("VideoUnavailable.qml"), { watchLink: view.detail.vdoLink });
                }
            }
        }
        EpisodeButton {
            objectName: "coursePageButton"
            width: view.width - 70
            anchors.horizontalCenter: parent.horizontalCenter
            text: "ดูคลิปผ่านเว็บ"
            onClicked: LinkOpener.open(LearnLinks.coursePage)
        }
        EpisodeButton {
            objectName: "documentButton"
            width: view.width - 70
            anchors.horizontalCenter: parent.horizontalCenter
            text: "ดาวน์โหลดเอกสาร"
            filled: false
            onClicked: LinkOpener.open(view.detail.PDFlink)
        }
        Text {
            width: parent.width - 50
            anchors.horizontalCenter: parent.horizontalCenter
            text: "คำอธิบาย"
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        PlainText {
            width: parent.width - 50
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.detail.bottomDescription
            font.family: Theme.fontFamily
            font.pixelSize: 8
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
