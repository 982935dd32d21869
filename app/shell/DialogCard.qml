import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// A dialog's background: the style's card with its elevation shadow (the three shadows of elevation 24), drawn
// beside the card instead of through the style's two offscreen layers. The picture at rest is the same; the
// layers cost two offscreen buffers and, with a software renderer, a set of shader programs for drawing into them.
Item {
    id: card

    property color color: Material.dialogColor

    implicitWidth: 200
    implicitHeight: 200

    BoxShadow {
        offsetY: 11
        blurRadius: 15
        spreadRadius: -7
        color: Qt.rgba(0, 0, 0, 0.2)
        source: surface
    }
    BoxShadow {
        offsetY: 24
        blurRadius: 38
        spreadRadius: 3
        color: Qt.rgba(0, 0, 0, 0.14)
        source: surface
    }
    BoxShadow {
        offsetY: 9
        blurRadius: 46
        spreadRadius: 8
        color: Qt.rgba(0, 0, 0, 0.12)
        source: surface
    }
    Rectangle {
        id: surface

        anchors.fill: parent
        radius: 2
        color: card.color
    }
}
