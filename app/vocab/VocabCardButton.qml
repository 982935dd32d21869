import QtQuick
import QtQuick.Controls
import Kobalin

// A card that is pressed with a click, Enter, Space or the screen reader's press action; its label is its
// accessible name.
AbstractButton {
    id: card

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: card.clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
