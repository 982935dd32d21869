import QtQuick

// A screen of the top floor: it may use the floor below.
Item {
    LowView {}
    property highValue kept
}
