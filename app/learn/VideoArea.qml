import QtQuick

// The black player area of an episode. What fills it (the application's player, the video site's embedded
// player, the browser offer) answers Space with playOrPause and the screen's closing with release.
Rectangle {
    function playOrPause() {
    }
    function release() {
    }

    color: "black"
}
