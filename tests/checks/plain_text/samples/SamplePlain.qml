import QtQuick

// A shared plain text component, as app/shell/PlainText.qml is.
Text {
    textFormat: Text.PlainText
}
