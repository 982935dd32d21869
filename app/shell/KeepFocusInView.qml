import QtQuick

// Keeps what has the keyboard inside `flickable` in view: when Tab (or anything else) gives the keyboard to an
// item of its content that lies partly outside the visible part, the view scrolls just enough to show it whole,
// so that the learner sees the ring and Tab goes on down the screen. `bottomInset` is the height at the bottom
// covered by a bar laid over the view.
QtObject {
    id: keeper

    required property Flickable flickable
    property real bottomInset: 0
    property real margin: 8

    function reveal(item: Item) {
        const view = keeper.flickable;
        const top = item.mapToItem(view.contentItem, 0, 0).y - keeper.margin;
        const bottom = top + item.height + 2 * keeper.margin;
        const visibleHeight = view.height - keeper.bottomInset;
        const lowest = view.originY - view.topMargin;
        const highest = Math.max(lowest, view.originY + view.contentHeight + view.bottomMargin - view.height);
        if (top < view.contentY)
            view.contentY = Math.max(lowest, top);
        else if (bottom > view.contentY + visibleHeight)
            view.contentY = Math.min(highest, Math.min(top, bottom - visibleHeight));
    }

    readonly property Connections watcher: Connections {
        target: keeper.flickable.Window.window

        function onActiveFocusItemChanged() {
            const focused = keeper.flickable.Window.window.activeFocusItem;
            for (let item = focused; item; item = item.parent) {
                if (item === keeper.flickable.contentItem) {
                    keeper.reveal(focused);
                    return;
                }
            }
        }
    }
}
