import QtQuick
import QtQuick.Controls

// A button that leaves its text to the style.
Button {
    flat: true
}
