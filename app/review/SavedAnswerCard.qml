import QtQuick
import QtQuick.Controls
import Kobalin

// A card of the saved-answer lists: white, its text in bold, opened by a click, Enter or the screen reader's press.
PressableButton {
    id: card

    width: ListView.view ? Math.min(ListView.view.width - 32, 1000) : implicitWidth
    x: ListView.view ? (ListView.view.width - width) / 2 : 0
    height: 72
    focus: ListView.isCurrentItem
    padding: 20

    background: Rectangle {
        radius: 12
        color: card.down ? "#eef1f7" : "white"
        border.width: card.visualFocus ? 3 : 0
        border.color: Theme.bannerColor
    }
    contentItem: PlainText {
        text: card.text
        font: Theme.bodyLarge
        color: card.enabled ? Theme.bodyLargeColor : "#9e9e9e"
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
