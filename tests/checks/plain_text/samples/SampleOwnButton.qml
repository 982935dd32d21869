import QtQuick
import QtQuick.Controls

// A button that draws its own text, as plain text.
Button {
    id: own

    contentItem: SamplePlain {
        text: own.text
    }
}
