import QtQuick
import Kobalin

// The red error-outline icon of failed screens.
Text {
    text: "error_outline"
    font.family: Theme.iconFontFamily
    font.pixelSize: 60
    color: "#e53935"
    Accessible.ignored: true
}
