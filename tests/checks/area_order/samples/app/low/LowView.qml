import QtQuick

// HighScreen named in a comment is not a use, nor in a string: "HighScreen".
Item {
    id: view

    property var other: null
    property int count: HighStore.count // expect: type
    property highValue value // expect: type
    property var highValue: null
    readonly property var screen: view.other ? view.other.HighScreen : null

    function open() {
        Navigation.push(Qt.resolvedUrl("../high/HighScreen.qml"));
        return view.other as HighScreen; // expect: type
    }

    HighScreen { // expect: type
        visible: false
    }
    SideView {} // known: not reported
    SideView {}
}
