import QtQuick
import Kobalin

// The seven quiz parts as menu cards. A tapped part becomes the section of the question pages; the learner's
// session is checked (with the loading dialog meanwhile) and the part's quiz list opens, or the sign-in dialog
// says why it cannot.
HomeCollectionView {
    id: parts

    labels: ["Part 1", "Part 2", "Part 3", "Part 4", "Part 5", "Part 6", "Part 7"]
    screens: labels.map(() => quizTitleList)
    icon: "edit"
    cardColor: Theme.menuCardColor
    opensScreens: false
    onCardActivated: index => parts.openPart(labels[index])

    function openPart(partTitle) {
        QuizActions.choosePart(partTitle);
        // Leaving the loading dialog (Escape or "ยกเลิก") cancels the check and opens nothing.
        signIn.open(() => Navigation.push(quizTitleList, { partTitle: partTitle }));
    }

    SignInGate {
        id: signIn
    }

    Component {
        id: quizTitleList

        QuizTitleList {}
    }
}
