import QtQuick
import QtQuick.Controls
import QtTest
import Kobalin

Item {
    id: window

    width: 1100
    height: 800

    Component {
        id: partCards

        FavPartCollectionView {
            anchors.fill: parent
            parts: ["Part 1", "Part 5"]
        }
    }

    TestCase {
        name: "SavedAnswers"
        when: windowShown

        function findAll(item, predicate, found) {
            found = found || [];
            if (predicate(item))
                found.push(item);
            let children = item.children ? Array.from(item.children) : [];
            if (item.contentItem && children.indexOf(item.contentItem) < 0)
                children.push(item.contentItem);
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], predicate, found);
            return found;
        }
        function cards(list) {
            return findAll(list, i => i instanceof AbstractButton && i.Accessible.role === Accessible.Button
                                      && i.ListView.view === list);
        }
        function init() {
            fakes.reset({});
            TestAndQuizProvider.clearUserAnswer();
            fakes.setStore({ testPart: TestPart.TestPart.listening, sectionName: "Listening" });
        }

        function test_partCardWithoutAUserAsksToSignIn() {
            const view = createTemporaryObject(partCards, window);
            tryCompare(view, "count", 2);
            const card = cards(view)[1];
            compare(card.text, "Part 5");
            card.accessiblePressAction();
            compare(TestAndQuizProvider.testPart, TestPart.TestPart.reading);
            compare(TestAndQuizProvider.sectionName, "Part 5");
            let dialog = null;
            tryVerify(() => (dialog = findChild(view, "loginDialog")) !== null);
            // The reason of a check that sent nothing; a request would have failed with another reason.
            compare(dialog.reason, "Fail : User Not Login");
            tryVerify(() => findChild(view, "loadingDialog") === null);
            dialog.close();
            tryVerify(() => findChild(view, "loginDialog") === null);
        }
    }
}
