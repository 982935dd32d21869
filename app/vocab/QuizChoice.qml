import QtQuick
import QtQuick.Layouts
import Kobalin

// Choice `index` of the question: its mark after submission (check for the answer word, cross otherwise), and
// a box with the first entry's Thai translation, or its English headword while the translation is switched
// off. Before submission a tap picks it; afterwards a tap opens the word's meaning.
PressableButton {
    id: choice

    required property int index
    readonly property string word: VocabQuizProvider.choiceWords[index] ?? ""
    readonly property bool selected: VocabQuizProvider.selectedIndex === index
    readonly property string mark: VocabQuizProvider.isSubmitted ? VocabQuizProvider.markOf(index) : ""
    // The lookup of this choice's word is shown. One started for an earlier word may end after a later one: its
    // result is not shown, and the current word is looked up again.
    readonly property bool looked: lookup.ready && lookup.result.word === word

    objectName: "quizChoice" + index
    // A click leaves the keyboard with the quiz screen, whose keys pick, submit and go on.
    focusPolicy: Qt.TabFocus
    implicitWidth: 40 + 12 + 250
    implicitHeight: 80
    text: looked ? (VocabQuizProvider.showEnglish ? lookup.result.entry : lookup.result.translation) : ""
    Accessible.description: mark
    onWordChanged: lookup.run()
    onClicked: {
        if (VocabQuizProvider.select(index))
            return;
        if (VocabQuizProvider.isSubmitted) {
            Navigation.push(Qt.resolvedUrl("VocabMeaningScreen.qml"), { word: word });
        }
    }

    background: null
    contentItem: RowLayout {
        spacing: 12

        PlainText {
            objectName: "mark"
            Layout.preferredWidth: 40
            text: choice.mark === "correct" ? "check_circle" : choice.mark === "wrong" ? "cancel" : ""
            font.family: Theme.iconFontFamily
            font.pixelSize: 36
            color: choice.mark === "correct" ? VocabPalette.markCorrect : VocabPalette.markWrong
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
        Rectangle {
            Layout.preferredWidth: 250
            Layout.fillHeight: true
            radius: 14
            color: choice.selected ? VocabPalette.choiceSelected : VocabPalette.choiceIdle
            border.width: choice.visualFocus ? 3 : 0
            border.color: "#ffca28"
        }
    }

    // The box's text, laid over the box: its spinner shows while the word is looked up.
    AwaitView {
        id: lookup

        objectName: "choiceLookup"
        x: choice.leftPadding + 40 + 12
        y: choice.topPadding
        z: 1 // above the box
        width: 250
        height: choice.availableHeight
        spinnerSize: 32
        start: () => VocabQuizProvider.lookUp(choice.word)
        onResultChanged: {
            if (lookup.result.word !== choice.word)
                lookup.run();
        }

        PlainText {
            anchors.fill: parent
            anchors.margins: 8
            text: choice.text
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
            color: "white"
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}
