import QtQuick
import QtQuick.Layouts
import Kobalin

// The catalogue request's outcome: a spinner, the list of tests, or the sign-in prompt when it comes back empty.
AwaitView {
    id: view

    required property string sectionName

    start: owner => TestTitle.fetch(view.sectionName, owner)

    readonly property bool empty: ready && !(result && result.length > 0)

    TestTitleCollectionView {
        anchors.fill: parent
        visible: view.ready && !view.empty
        tests: visible ? view.result : []
    }

    Item {
        anchors.fill: parent
        visible: view.empty

        ColumnLayout {
                anchors.centerIn: parent
                spacing: 16

                ErrorIcon { Layout.alignment: Qt.AlignHCenter }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: "Session Expire : Please Login"
                    font: Theme.bodyLarge
                    color: Theme.bodyLargeColor
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                LoginRequestButton { Layout.alignment: Qt.AlignHCenter }
        }
    }
}
