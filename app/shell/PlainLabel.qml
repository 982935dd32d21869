import QtQuick
import QtQuick.Controls

// A Label (the controls style's font and colour) shown exactly as written: see PlainText.
Label {
    textFormat: Text.PlainText
}
