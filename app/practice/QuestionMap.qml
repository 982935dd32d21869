import QtQuick
import QtQuick.Controls
import Kobalin

// The question map: a panel at the right of the pages with one cell per question shown, filled when answered,
// flagged with a corner mark, and ringed when on the page in view. A click, Enter, Space or the accessible "Press"
// on a cell turns to that question's page and gives the question the keyboard; the arrows move from cell to cell.
// M or Escape closes it. The cells exist only while the map is open: they are made from the attempt as it stands
// when the map opens (nothing on the pages can change while it is open) and dropped when it closes.
Popup {
    id: map

    required property Attempt attempt
    // The pages as the pager shows them, and the page in view.
    property var sections: []
    property int currentPage: 0
    // The cells, from the attempt, while the map is open.
    property var cells: []

    // A cell was chosen; the map has closed.
    signal questionChosen(int page, string label)
    // The map closed with no cell chosen.
    signal dismissed

    property var chosen: null

    function choose(index) {
        chosen = cells[index];
        close();
    }

    objectName: "questionMap"
    x: parent ? parent.width - width : 0
    y: 0
    width: 5 * 64 + 2 * 16
    height: parent ? parent.height : 0
    modal: true
    dim: false
    focus: true
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onAboutToShow: {
        chosen = null;
        cells = attempt.questionMap(sections);
        content.setSource("QuestionMapCells.qml", { map: map });
    }
    onClosed: {
        content.source = "";
        cells = [];
        const cell = chosen;
        chosen = null;
        if (cell)
            questionChosen(cell.page, cell.label);
        else
            dismissed();
    }

    background: Rectangle {
        color: "white"
        radius: 8
        border.width: 1
        border.color: "#cfd8dc"
    }

    // The cells exist only while the map is open.
    Loader {
        id: content

        anchors.fill: parent
        focus: true
    }
}
