pragma Singleton
import QtQuick
import Kobalin

// The two dialogs of the quiz grids: the choice of what to do with a quiz, and the confirmation of a deletion.
QtObject {
    // Closes `dialog` and runs `then` once it has gone. A closing popup hands the keyboard back to the window, so
    // screens are opened or closed only afterwards, and the screen in front keeps the keys.
    function closeThen(dialog, then) {
        dialog.closed.connect(then);
        dialog.close();
    }

    // `actions` as CustomDialog takes them, in the order shown.
    function offer(context, actions) {
        return CustomDialog.showCustomDialog(actions,
                                             "คุณสามารถเข้าทำควิซ หรือจะดูเฉลยละเอียดของควิซอย่างเดียวก็ได้",
                                             context, "ทำควิซ หรือดูเฉลย");
    }

    // Asks before a record is deleted; `confirmed` runs after the confirmation has closed.
    function confirmDelete(context, confirmed) {
        return CustomDialog.showCustomDialog([
            { text: "ลบบัันทึก", onTriggered: dialog => closeThen(dialog, confirmed) },
            { text: "ยกเลิก", onTriggered: dialog => dialog.close() }
        ], "ต้องการลบบันทึกใช่หรือไม่", context, "ลบบันทึก");
    }
}
