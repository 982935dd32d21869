import QtQuick

// A horizontal pager: one page per model entry, swiped or turned by turnTo(), which moves in 400 ms with an
// ease-in-out curve. `currentIndex` follows the page in view.
ListView {
    id: pager

    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    boundsBehavior: Flickable.StopAtBounds
    highlightRangeMode: ListView.NoHighlightRange
    clip: true
    cacheBuffer: 0

    function turnTo(index) {
        if (index < 0 || index >= count || width <= 0)
            return;
        turning.stop();
        turning.from = contentX;
        turning.to = originX + index * width;
        turning.start();
        currentIndex = index;
    }
    function previous() {
        turnTo(currentIndex - 1);
    }
    function next() {
        turnTo(currentIndex + 1);
    }

    onMovementEnded: currentIndex = Math.round((contentX - originX) / Math.max(1, width))
    onWidthChanged: positionViewAtIndex(currentIndex, ListView.Beginning)

    NumberAnimation {
        id: turning

        target: pager
        property: "contentX"
        duration: 400
        easing.type: Easing.InOutQuad
    }
}
