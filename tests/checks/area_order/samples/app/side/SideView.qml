import QtQuick

// An area on the same floor as high may not use it either.
Item {
    HighScreen {} // expect: type
}
