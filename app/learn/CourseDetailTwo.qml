pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kobalin

// The episode list of a course: the course header, then one card per episode. Tapping a card opens the episode:
// the "ดาวน์โหลดคอร์สเรียน" dialog while the episode is fetched and for two seconds more, then its screen. Dismissing
// the dialog gives up the opening; an answer with no video shows a short message and opens nothing.
ListView {
    id: list

    // CourseRow values: row 0 the header, the others the episodes.
    property var rows: []
    readonly property string courseTitle: rows.length > 0 ? rows[0].title : ""
    property bool loading: false
    property alias loadingDialog: loadingDialog

    // The opening in progress; `cancelled` is set when the dialog is dismissed or the list goes away.
    property var opening: null

    function openEpisode(link) {
        const opening = { cancelled: false };
        list.opening = opening;
        list.loading = true;
        loadingDialog.open();
        GetCourse.open(link, list.courseTitle).then(detail => {
            if (opening.cancelled)
                return;
            list.opening = null;
            list.loading = false;
            loadingDialog.close();
            if (detail)
                Navigation.push(episodeScreen, { courseTitle: list.courseTitle, detail: detail });
            else
                Snack.show(list, "ไม่พบวิดีโอของตอนนี้");
        });
    }
    function cancelOpening() {
        if (opening)
            opening.cancelled = true;
        opening = null;
        loading = false;
    }

    objectName: "courseList"
    model: rows
    clip: true
    bottomMargin: 16
    spacing: 12
    keyNavigationEnabled: true
    Accessible.role: Accessible.List
    Accessible.name: courseTitle
    Component.onDestruction: cancelOpening()

    KeepFocusInView {
        flickable: list
    }

    Component {
        id: episodeScreen

        VdoScreen {}
    }

    LoadingDialog {
        id: loadingDialog

        objectName: "courseLoadingDialog"
        parent: Overlay.overlay
        title: "ดาวน์โหลดคอร์สเรียน"
        width: 360
        // It takes the keyboard, so that Escape reaches it and gives up the opening.
        focus: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        onClosed: {
            if (list.opening)
                list.cancelOpening();
        }
    }

    // Row 0 is the course header; the others are episode cards.
    delegate: Item {
        id: row

        required property var modelData
        required property int index

        width: ListView.view.width
        height: modelData.header ? header.height : card.height

        Rectangle {
            id: header

            visible: row.modelData.header
            width: parent.width
            height: headerColumn.implicitHeight + 48
            color: "#eeeeee"

            Column {
                id: headerColumn

                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 8

                PlainText {
                    width: parent.width
                    text: row.modelData.header ? row.modelData.title : ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 20
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                PlainText {
                    width: parent.width
                    text: row.modelData.header ? row.modelData.description : ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        ListCard {
            id: card

            objectName: "episodeCard"
            visible: !row.modelData.header
            width: parent.width
            label: row.modelData.label
            title: row.modelData.header ? "" : row.modelData.title
            onClicked: list.openEpisode(row.modelData.link)
        }
    }
}
