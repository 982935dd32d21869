pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A small modal dialog builder. showCustomDialog(actions, content, context, title): a dialog over the window
// of `context`, closed by a click outside it, with the title, the content text in light grey and one button
// per action in the given order. An action is { text: "…", onTriggered: function(dialog) { … } }; each
// action closes the dialog itself.
QtObject {
    id: builder

    readonly property Component dialogComponent: Dialog {
        id: dialog

        property var actions: []
        property string content

        anchors.centerIn: parent
        // The popup sizes itself by its content's implicit width, which for a long text is its unwrapped width: the
        // text's 480 limit is the dialog's too.
        contentWidth: contentText.width
        modal: true
        focus: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        onClosed: destroy()

        // The style's own title, as plain text. This file cannot use the module's PlainText and PlainLabel: it
        // would import the module, whose QuizDialogs imports it (a cycle).
        header: Label {
            textFormat: Text.PlainText
            text: dialog.title
            visible: dialog.title.length > 0
            elide: Label.ElideRight
            padding: 24
            bottomPadding: 0
            font.bold: true
            font.pixelSize: 16
            background: Rectangle {
                radius: 2
                color: dialog.Material.dialogColor
            }
        }

        Label {
            id: contentText

            textFormat: Text.PlainText
            text: dialog.content
            color: "#9e9e9e"
            wrapMode: Text.Wrap
            width: Math.min(implicitWidth, 480)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        footer: DialogButtonBox {
            alignment: Qt.AlignRight

            Repeater {
                model: dialog.actions

                // A plain Button: DialogAction belongs to the module, which holds this singleton.
                Button {
                    id: action

                    required property var modelData

                    text: modelData.text
                    flat: true
                    Accessible.name: text
                    onClicked: modelData.onTriggered(dialog)

                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: action.text
                        font: action.font
                        color: action.enabled ? action.Material.foreground : action.Material.hintTextColor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    // Called by the accessibility bridge for "Press", which Qt 6.4 lists without clicking.
                    function accessiblePressAction() {
                        if (action.enabled)
                            action.clicked();
                    }
                }
            }
        }
    }

    function showCustomDialog(actions, content, context, title) {
        const dialog = dialogComponent.createObject(context.Overlay.overlay, {
            actions: actions,
            content: content,
            title: title
        });
        dialog.open();
        return dialog;
    }
}
