import QtQuick
import Kobalin

// The Analytics tab behind the sign-in gate: the banner titled "Analytics" and, overlapping it, the score
// analytics of every saved test attempt.
GetUserId {
    objectName: "analyticPage"
    content: Component {
        Item {
            TopHomeBG {
                title: "Analytics"
            }

            ScoreAnalytics {
                anchors.fill: parent
                anchors.topMargin: 90
            }
        }
    }
}
