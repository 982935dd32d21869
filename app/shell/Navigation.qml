pragma Singleton
import QtQuick
import QtQuick.Controls

// The navigation stack of the window. MyApp hands its StackView over at start; screens push on top of it,
// their close buttons go back one screen, and sign-in or sign-out replace the whole history with a new shell.
QtObject {
    property StackView stack: null

    function push(component, properties) {
        return stack ? stack.push(component, properties || {}) : null;
    }
    function back() {
        if (stack && stack.depth > 1)
            stack.pop();
    }
    function resetToHome() {
        if (stack)
            stack.replace(null, Qt.resolvedUrl("TabBarPage.qml"));
    }
}
