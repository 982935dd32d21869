import QtQuick

// Text shown exactly as written. Qt's text elements default to AutoText, which renders a text whose first line
// holds a tag as rich text and loads the pictures it names, from the network or from local files. Text from the
// services, the pairing relay, the preferences or a failure message must never be read as markup, so every text
// element that shows a binding is a PlainText (a PlainLabel inside controls); tests/checks/plain_text fails on
// one that is not.
Text {
    textFormat: Text.PlainText
}
