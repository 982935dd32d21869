import QtQuick
import Kobalin

// The coloured banner at the top of a page, with the page title at its top left.
Rectangle {
    id: banner

    property string title

    width: parent ? parent.width : 0
    height: 250
    color: Theme.bannerColor

    PlainText {
        x: 24
        y: 24
        text: banner.title
        font: Theme.displayLarge
        color: Theme.displayLargeColor
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
