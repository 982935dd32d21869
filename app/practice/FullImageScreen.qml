pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// Pictures one per page, each scrollable on a dark background, with its number and the page buttons.
Page {
    id: screen

    property var pictures: []
    signal closeRequested

    background: Rectangle { color: "#f0101418" }
    header: ScreenTitleBar { onCloseRequested: screen.closeRequested() }

    Keys.onLeftPressed: pager.previous()
    Keys.onRightPressed: pager.next()
    Keys.onEscapePressed: closeRequested()

    HorizontalPager {
        id: pager

        objectName: "picturePager"
        anchors.fill: parent
        model: screen.pictures

        delegate: Item {
            id: page

            required property string modelData
            required property int index

            width: pager.width
            height: pager.height

            Flickable {
                anchors.fill: parent
                contentHeight: picture.height + 60
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                NetworkImage {
                    id: picture

                    y: 30
                    width: parent.width
                    height: status === Image.Ready && implicitWidth > 0 ? width * implicitHeight / implicitWidth
                                                                         : pager.height - 60
                    source: page.modelData
                    description: "รูปที่ " + (page.index + 1)
                }
            }

            RowLayout {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 10
                spacing: 15

                PlainText {
                    text: "รูปที่ " + (page.index + 1)
                    color: "white"
                    font: Theme.bodyLarge
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                PagerNavigation {
                    pageIndex: page.index
                    pageCount: pager.count
                    onPreviousRequested: pager.previous()
                    onNextRequested: pager.next()
                }
            }
        }
    }
}
