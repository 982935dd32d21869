import QtQuick
import QtQuick.Layouts
import Kobalin

// The previous and next buttons of a pager, each present only where there is a page to turn to.
RowLayout {
    id: navigation

    required property int pageIndex
    required property int pageCount

    signal previousRequested
    signal nextRequested

    spacing: 10

    PageTurnButton {
        objectName: "previousPageButton"
        visible: navigation.pageIndex !== 0
        glyph: "arrow_back"
        text: "Previous page"
        onClicked: navigation.previousRequested()
    }
    PageTurnButton {
        objectName: "nextPageButton"
        visible: navigation.pageIndex < navigation.pageCount - 1
        glyph: "arrow_forward"
        text: "Next page"
        onClicked: navigation.nextRequested()
    }
}
