import QtQuick

// A slider thumb of size zero that draws nothing.
Item {
    implicitWidth: 0
    implicitHeight: 0
}
