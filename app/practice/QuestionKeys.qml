import QtQuick

// Keys 1–4 and A–D choose the matching choice of the question that holds the focus.
QtObject {
    function choiceOf(event) {
        const digits = [Qt.Key_1, Qt.Key_2, Qt.Key_3, Qt.Key_4];
        const letters = [Qt.Key_A, Qt.Key_B, Qt.Key_C, Qt.Key_D];
        const digit = digits.indexOf(event.key);
        return digit >= 0 ? digit : letters.indexOf(event.key);
    }
}
