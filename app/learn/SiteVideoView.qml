import QtQuick
import QtQuick.Controls
import QtWebEngine
import Kobalin

// The video site's embedded player for one video, in a web view. This is the only file that imports the web
// engine, and it is loaded only when a video-site episode opens. The view shows that player and nothing else:
// SiteVideoPolicy decides where the page may go and which new windows reach the browser, and the page gets no
// permission (camera, microphone, location, notifications). When the page cannot load (no internet) or its page
// process ends, the browser offer takes its place. The display is kept awake while the page's video plays.
VideoArea {
    id: root

    // The episode's video-site link: the view shows its embedded player.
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
        url: policy.embedAddress
        backgroundColor: "black"
        settings.playbackRequiresUserGesture: true
        settings.focusOnNavigationEnabled: false
        settings.javascriptCanOpenWindows: false
        Accessible.name: "วิดีโอ"

        onLoadingChanged: loadingInfo => {
            if (loadingInfo.status === WebEngineView.LoadFailedStatus)
                root.failed = true;
        }
        onRenderProcessTerminated: root.failed = true
        onNavigationRequested: request => {
            if (!policy.acceptsNavigation(request.url, request.isMainFrame))
                request.reject();
        }
        // Links out of the player (the site's logo, the video's title) open in the browser; no window opens here.
        onNewWindowRequested: request => {
            if (policy.opensInBrowser(request.requestedUrl, request.userInitiated))
                LinkOpener.open(request.requestedUrl.toString());
        }
        // No camera, microphone, location, notifications or screen capture for the page.
        onFeaturePermissionRequested: (securityOrigin, feature) => {
            web.grantFeaturePermission(securityOrigin, feature, false);
        }
    }

    SiteVideoPolicy {
        id: policy

        videoLink: root.watchLink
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
