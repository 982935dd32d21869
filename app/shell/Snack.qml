pragma Singleton
import QtQuick
import QtQuick.Controls

// Shows a short message at the bottom of the window of `context` for 4 seconds.
QtObject {
    function show(context, text) {
        const component = Qt.createComponent(Qt.resolvedUrl("SnackMessage.qml"));
        const message = component.createObject(context.Overlay.overlay, { text: text }) as Popup;
        message.open();
    }
}
