pragma Singleton
import QtQuick
import QtQuick.Controls

// The message that tells how saving a submitted attempt went, for 4 seconds at the bottom of the window.
QtObject {
    function show(overlay, result) {
        const snack = Qt.createComponent("qrc:/Kobalin/session/SnackMessage.qml");
        const message = snack.createObject(overlay, {
            text: result === "success" ? "บันทึกคำตอบสำเร็จ" : "บันทึกคำตอบไม่สำเร็จ"
        }) as Popup;
        message.open();
    }
}
