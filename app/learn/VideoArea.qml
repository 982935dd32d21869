import QtQuick

// The black player area of an episode. What fills it (the application's player, the video site's embedded
// player, the browser offer) answers Space with playOrPause and the screen's closing with release.
Rectangle {
    // The lowest line of the area that is on screen, when the episode's column shows only its top part; the
    // application's player keeps its controls above it.
    property real visibleBottom: height

    function playOrPause() {
    }
    function release() {
    }

    color: "black"
}
