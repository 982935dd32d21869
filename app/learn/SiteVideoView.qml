import QtQuick
import QtQuick.Controls
import QtWebEngine
import Kobalin

// The video site's embedded player for one video, in a web view. This is the only file that imports the web
// engine, and it is loaded only when a video-site episode opens. When the page cannot load (no internet) or its
// page process ends, the browser offer takes its place. The display is kept awake while the page's video plays.
VideoArea {
    id: root

    required property string embedAddress
    required property string watchLink
    property bool failed: false

    function release() {
        web.stop();
        web.url = "about:blank";
        wakeLock.playing = false;
    }

    WebEngineView {
        id: web

        objectName: "webView"
        anchors.fill: parent
        visible: !root.failed
        url: root.embedAddress
        backgroundColor: "black"
        settings.playbackRequiresUserGesture: true
        settings.focusOnNavigationEnabled: false
        Accessible.name: "วิดีโอ"

        onLoadingChanged: loadingInfo => {
            if (loadingInfo.status === WebEngineView.LoadFailedStatus)
                root.failed = true;
        }
        onRenderProcessTerminated: root.failed = true
        // Links out of the player (the site's logo, the video's title) open in the browser, not in this view.
        onNewWindowRequested: request => LinkOpener.open(request.requestedUrl.toString())
        onNavigationRequested: request => {
            if (request.isMainFrame && request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation) {
                request.reject();
                LinkOpener.open(request.url.toString());
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: web.loading && !root.failed
        visible: running
        Accessible.name: "Loading"
    }

    VideoUnavailable {
        anchors.fill: parent
        visible: root.failed
        watchLink: root.watchLink
    }

    PlaybackWakeLock {
        id: wakeLock

        objectName: "wakeLock"
    }
    // The page's own video element tells whether it plays.
    Timer {
        interval: 1000
        repeat: true
        running: !root.failed && !web.loading
        onTriggered: web.runJavaScript(
            "(() => { const v = document.querySelector('video'); return !!v && !v.paused && !v.ended; })()",
            playing => wakeLock.playing = playing === true)
        onRunningChanged: {
            if (!running)
                wakeLock.playing = false;
        }
    }
}
