pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// "ทบทวนวันนี้": the review cards due now, one at a time. A question card is answered like on the test pages, then
// shows the correct answer and the explanation; a word card shows the word, then its meanings and speaks it. Space
// reveals (a pick reveals a question too) and keys 1-4 grade a revealed card "ลืม", "ยาก", "ได้" or "ง่าย"; the
// grade moves the card's next review as the scheduler says. The due cards come from the local card database at
// once; new cards found in the learner's records while the screen is open join the end of the queue. A question
// whose content cannot be fetched is skipped, and the screen says so. The forecast under the cards counts what
// falls due today, tomorrow and in the next seven days. Escape goes back.
Page {
    id: screen

    objectName: "dailyReviewScreen"

    property var cards: []
    property int position: 0
    property int skipped: 0
    property bool loading: true
    property bool fetching: false
    property bool revealed: false
    property string lastResult: ""
    property string notice: ""
    // The screen's own attempt: the question cards' picks go to it, never to a test's.
    property Attempt attempt: null
    // The revealed question was scrolled to its explanation once (the learner may scroll on from there).
    property bool explanationInView: false
    readonly property var card: position < cards.length ? cards[position] : null
    // With no card in view: the cards not due yet (how many later today, and when the next comes), read again
    // whenever the counts change.
    readonly property var upcoming: {
        DailyReviewProvider.dueToday;
        DailyReviewProvider.dueNextSevenDays;
        return loading || card !== null ? ({ laterToday: 0, text: "" }) : DailyReviewProvider.upcoming();
    }
    readonly property var lifetime: ({ alive: true })

    function start() {
        const lifetime = screen.lifetime;
        DailyReviewProvider.openSession().then(due => {
            if (!lifetime.alive)
                return;
            screen.cards = due;
            screen.loading = false;
            screen.show(0);
        });
        DailyReviewProvider.collect().then(added => {
            if (lifetime.alive && added > 0)
                screen.joinNewCards();
        });
    }

    // Cards due now that the queue does not hold yet go to its end.
    function joinNewCards() {
        const lifetime = screen.lifetime;
        DailyReviewProvider.openSession().then(due => {
            if (!lifetime.alive || screen.loading)
                return;
            const known = screen.cards.map(queued => queued.key);
            const fresh = due.filter(candidate => known.indexOf(candidate.key) < 0);
            if (fresh.length === 0)
                return;
            const wasDone = screen.card === null;
            screen.cards = screen.cards.concat(fresh);
            if (wasDone)
                screen.show(screen.position);
        });
    }

    function show(index) {
        // The card in view goes first: its clip and its meanings go with it.
        cardLoader.source = "";
        position = index;
        revealed = false;
        explanationInView = false;
        const shown = card;
        if (shown === null) {
            keyTarget.forceActiveFocus();
            return;
        }
        if (shown.kind === "word") {
            cardLoader.setSource("ReviewWordCard.qml", { word: shown.label, height: Qt.binding(() => scroller.height) });
            keyTarget.forceActiveFocus();
            return;
        }
        fetching = true;
        DailyReviewProvider.setUpCard(attempt, shown);
        const lifetime = screen.lifetime;
        DailyReviewProvider.question(shown).then(result => {
            if (!lifetime.alive || screen.card !== shown)
                return;
            screen.fetching = false;
            if (!result.ok) {
                screen.skipped += 1;
                screen.notice = "โหลดข้อสอบไม่ได้ ข้ามไป " + screen.skipped + " ข้อ (ล่าสุด " + shown.label + ", "
                        + shown.sectionName + ") ข้อที่ข้ามยังถึงกำหนดอยู่";
                screen.show(screen.position + 1);
                return;
            }
            cardLoader.setSource("ReviewQuestionCard.qml",
                                 { question: result.question, attempt: screen.attempt, listening: shown.listening });
            (cardLoader.item as ReviewQuestionCard).picked.connect(screen.reveal);
        });
    }

    function reveal() {
        if (card === null || revealed || fetching || cardLoader.item === null)
            return;
        revealed = true;
        if (card.kind === "question")
            DailyReviewProvider.reveal(attempt);
        // After the pick has taken the keyboard: the keys now grade.
        Qt.callLater(() => {
            if (screen.lifetime.alive)
                keyTarget.forceActiveFocus();
        });
    }

    // Once a revealed question has laid out its explanation: the explanation's heading goes to the middle of the
    // view, with the marked choices and the correct answer above it.
    function showExplanation() {
        const shown = cardLoader.item as ReviewQuestionCard;
        if (explanationInView || shown === null || shown.explanationY <= 0)
            return;
        explanationInView = true;
        const highest = Math.max(0, scroller.contentHeight - scroller.height);
        scroller.contentY = Math.max(0, Math.min(highest, shown.explanationY - scroller.height / 2));
    }

    function grade(value) {
        if (!revealed || card === null)
            return;
        const result = DailyReviewProvider.grade(card.key, value);
        if (!result.ok) {
            notice = "บันทึกการทบทวนไม่สำเร็จ ลองอีกครั้ง";
            return;
        }
        lastResult = card.label + ": " + gradeBar.names[value - 1] + " · ทบทวนครั้งต่อไป " + result.dueText;
        show(position + 1);
    }

    Component.onCompleted: {
        attempt = TestAndQuizProvider.startAttempt(screen);
        start();
    }
    Component.onDestruction: lifetime.alive = false

    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: "ทบทวนวันนี้" }

    // The card in view follows the screen's reveal; a pick reveals it.
    Binding {
        target: cardLoader.item
        property: "revealed"
        value: screen.revealed
        when: cardLoader.item !== null
    }

    FocusScope {
        id: keys

        anchors.fill: parent
        focus: true
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Space) {
                if (!screen.revealed)
                    screen.reveal();
                else if (cardLoader.item && screen.card.kind === "word")
                    (cardLoader.item as ReviewWordCard).speak();
                else if (cardLoader.item)
                    (cardLoader.item as ReviewQuestionCard).playOrPause();
                event.accepted = true;
            } else if (screen.revealed && event.key >= Qt.Key_1 && event.key <= Qt.Key_4) {
                screen.grade(event.key - Qt.Key_1 + 1);
                event.accepted = true;
            }
        }

        // Holds the keyboard while no question does (a revealed card, a word card, the end), so that the keys
        // reach the screen's handler rather than a choice the scope remembers.
        Item {
            id: keyTarget

            focus: true
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                visible: !screen.loading && screen.card !== null

                PlainText {
                    Layout.fillWidth: true
                    text: "การ์ด " + (screen.position + 1) + " จาก " + screen.cards.length
                    font: Theme.labelMedium
                    color: Theme.labelMediumColor
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    visible: DailyReviewProvider.collecting
                    text: "กำลังหาการ์ดใหม่จากบันทึกคำตอบ"
                    font: Theme.bodyMedium
                    color: Theme.bodyMediumColor
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Flickable {
                    id: scroller

                    anchors.fill: parent
                    contentHeight: cardLoader.height + 20
                    onContentHeightChanged: screen.showExplanation()
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}

                    // The question or word card in view, made from its file with its inputs (a Component of this
                    // file would not be made inside the Flickable under Qt 6.4's bound components).
                    Loader {
                        id: cardLoader

                        objectName: "reviewCard"
                        x: 20
                        width: scroller.width - 40
                    }
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    running: screen.loading || screen.fetching
                    visible: running
                    Accessible.name: "Loading"
                }
                ColumnLayout {
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 32, 640)
                    visible: !screen.loading && screen.card === null
                    spacing: 12

                    PlainText {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: !DailyReviewProvider.available ? "เปิดที่เก็บการ์ดทบทวนไม่ได้ การทบทวนใช้ไม่ได้ในครั้งนี้"
                            : screen.cards.length === 0 ? "ไม่มีการ์ดที่ถึงกำหนดตอนนี้"
                            : screen.upcoming.laterToday > 0 || screen.skipped > 0 ? "ทบทวนรอบนี้ครบแล้ว"
                            : "ทบทวนครบแล้ว"
                        font: Theme.bodyLarge
                        color: Theme.bodyLargeColor
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    PlainText {
                        Layout.fillWidth: true
                        visible: text !== ""
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: screen.upcoming.text
                        font: Theme.bodyMedium
                        color: Theme.bodyMediumColor
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }

            PlainText {
                Layout.fillWidth: true
                visible: screen.notice !== ""
                text: screen.notice
                wrapMode: Text.Wrap
                font: Theme.bodyMedium
                color: "#c62828"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            PlainText {
                Layout.fillWidth: true
                visible: screen.lastResult !== ""
                text: screen.lastResult
                wrapMode: Text.Wrap
                font: Theme.bodyMedium
                color: Theme.bodyMediumColor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            PillButton {
                objectName: "revealButton"
                Layout.alignment: Qt.AlignHCenter
                visible: screen.card !== null && !screen.revealed && !screen.fetching
                text: "ดูเฉลย"
                onClicked: screen.reveal()
            }
            GradeBar {
                id: gradeBar

                Layout.fillWidth: true
                Layout.maximumWidth: 720
                Layout.alignment: Qt.AlignHCenter
                visible: screen.card !== null && screen.revealed
                onGraded: grade => screen.grade(grade)
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: screen.card !== null
                text: "Space: ดูเฉลย · 1-4: ให้คะแนน"
                font: Theme.bodyMedium
                color: "#607d8b"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            DueForecastChart {
                Layout.fillWidth: true
                Layout.maximumWidth: 720
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 150
                today: DailyReviewProvider.dueToday
                tomorrow: DailyReviewProvider.dueTomorrow
                nextSevenDays: DailyReviewProvider.dueNextSevenDays
            }
        }
    }
}
