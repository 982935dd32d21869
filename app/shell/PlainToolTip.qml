import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kobalin

// A tool tip whose text is shown exactly as written (the style's own tool tip reads its text as AutoText: see
// PlainText). Declared as a child of the item it explains, in place of the attached ToolTip.
ToolTip {
    id: tip

    contentItem: PlainText {
        text: tip.text
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.Material.foreground
    }
}
