import QtQuick
import QtQuick.Controls
import QtTest
import Kobalin

Item {
    id: window

    width: 1024
    height: 800

    Component {
        id: appComponent

        MyApp {
            anchors.fill: parent
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    Component {
        id: gateComponent

        SignInGate {}
    }

    Component {
        id: loadingComponent

        LoadingDialog {}
    }

    TestCase {
        name: "Session"
        when: windowShown

        readonly property var signedIn: ({
            userId: "u-123456789",
            userName: "สมชาย ใจดี",
            userImage: "",
            userSession: "tok-1",
            testId: "t-9",
            testCache: "{\"title\":\"Reading 1\"}"
        })

        function findAll(item, predicate, found) {
            found = found || [];
            if (predicate(item))
                found.push(item);
            const children = item.children || [];
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], predicate, found);
            return found;
        }

        function textItem(root, text) {
            return findAll(root, item => item.text === text && item.visible)[0];
        }

        function createApp(values) {
            fakes.reset(values);
            const app = createTemporaryObject(appComponent, window);
            verify(app);
            tryVerify(() => Navigation.stack !== null && Navigation.stack.currentItem !== null);
            return app;
        }

        function openTab(app, label) {
            const tab = findAll(app, item => item instanceof TabButton && item.text === label)[0];
            verify(tab, label);
            mouseClick(tab);
        }

        function waitForScreen(name) {
            tryVerify(() => !Navigation.stack.busy && Navigation.stack.currentItem.objectName === name, 5000, name);
            return Navigation.stack.currentItem;
        }

        function waitForHome() {
            tryVerify(() => !Navigation.stack.busy && Navigation.stack.depth === 1
                      && Navigation.stack.currentItem.selectedIndex === 0
                      && findChild(Navigation.stack.currentItem, "homeMenu") !== null, 5000,
                      "home; now depth " + Navigation.stack.depth + ", " + Navigation.stack.currentItem.objectName);
        }

        function openSettings(app) {
            openTab(app, "Profile");
            tryVerify(() => findChild(app, "profileImage") !== null && findChild(app, "profileImage").visible);
            mouseClick(findChild(app, "settingsButton"));
            return waitForScreen("settingPage");
        }

        function settingEntry(page, label) {
            const entry = findAll(page, item => item instanceof AbstractButton && item.text === label)[0];
            verify(entry, label);
            return entry;
        }

        function test_gateShowsThePromptWithoutUser_data() {
            return [{ tag: "Profile" }, { tag: "Analytics" }];
        }

        function test_gateShowsThePromptWithoutUser(data) {
            const app = createApp({ testId: "t-1" });
            openTab(app, data.tag);
            tryVerify(() => findChild(app, "loginRequest") !== null);
            const prompt = findChild(app, "loginRequest");
            for (const line of ["ไม่สามารถดึงข้อมูลได้", "กรุณาเข้าสู่ระบบก่อน"]) {
                const text = textItem(prompt, line);
                verify(text, line);
                compare(text.Accessible.name, line);
            }
            verify(findChild(app, "profileImage") === null);
            const button = findAll(prompt, item => item instanceof AbstractButton)[0];
            compare(button.text, "เข้าสู่ระบบ");
            compare(button.Accessible.name, "เข้าสู่ระบบ");
            mouseClick(button);
            waitForScreen("loginPage");
            compare(Navigation.stack.depth, 2);
        }

        function test_gateLetsAnyStoredIdThrough() {
            // Five characters are too few for the server check, but the gate only looks for a stored id.
            const app = createApp({ userId: "abcde", userName: "ห้าตัว" });
            openTab(app, "Profile");
            tryVerify(() => findChild(app, "profileImage") !== null && findChild(app, "profileImage").visible);
            verify(findChild(app, "loginRequest") === null);
            verify(textItem(findChild(app, "profileImage"), "ห้าตัว"));
        }

        function test_showIdCopiesTheIdentifier() {
            const app = createApp(signedIn);
            openTab(app, "Profile");
            tryVerify(() => findChild(app, "profileImage") !== null && findChild(app, "profileImage").visible);
            const card = findChild(app, "profileImage");
            compare(textItem(card, "สมชาย ใจดี").Accessible.name, "สมชาย ใจดี");
            const showId = findChild(app, "showIdButton");
            compare(showId.Accessible.name, "Show ID");
            mouseClick(showId);

            const dialog = findChild(card, "showIdDialog");
            tryCompare(dialog, "opened", true);
            compare(dialog.title, "My ID");
            compare(findChild(dialog.contentItem, "idText").text, "u-123456789");
            // "คัดลอก" has the keyboard focus when the dialog opens.
            tryVerify(() => findChild(dialog.footer, "copyButton").activeFocus);
            keyClick(Qt.Key_Return);
            compare(fakes.clipboardText(), "u-123456789");
            tryVerify(() => !dialog.visible);
            const snack = findChild(window.Overlay.overlay, "snackMessage");
            verify(snack);
            tryCompare(snack, "opened", true);
            compare(snack.text, "Copied to Clipboard");
            verify(textItem(snack.contentItem, "Copied to Clipboard"));
            snack.close(); // it lives in the window's overlay, beyond this test's application
            tryVerify(() => findChild(window.Overlay.overlay, "snackMessage") === null);
        }

        function test_settingsListsTheSevenEntries() {
            const app = createApp(signedIn);
            const page = openSettings(app);
            const labels = ["Setting", "แชทกับเรา", "สอนใช้งาน", "Term of Use", "Privacy Policy", "ลบ Account", "Logout"];
            const list = findAll(page, item => item instanceof ListView)[0];
            compare(list.count, 7);
            const found = [];
            for (let i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain);
                found.push(list.itemAtIndex(i).text);
                compare(list.itemAtIndex(i).Accessible.name, labels[i]);
            }
            compare(found, labels);
        }

        function test_settingEntries_data() {
            return [
                { tag: "Setting does nothing", label: "Setting", link: "" },
                { tag: "how-to has no page", label: "สอนใช้งาน", link: "" },
                { tag: "support chat", label: "แชทกับเรา", link: SessionLinks.supportChatUrl },
                { tag: "terms", label: "Term of Use", link: SessionLinks.termOfUseUrl, suffix: "/term-of-use" },
                { tag: "privacy", label: "Privacy Policy", link: SessionLinks.privacyPolicyUrl, suffix: "/privacy-policy" }
            ];
        }

        function test_settingEntries(data) {
            const app = createApp(signedIn);
            const page = openSettings(app);
            mouseClick(settingEntry(page, data.label));
            wait(50); // a link is opened on a later turn of the event loop
            compare(fakes.launched(), data.link === "" ? [] : [data.link]);
            if (data.suffix)
                verify(data.link.endsWith(data.suffix), data.link);
            compare(Navigation.stack.depth, 2);
            compare(Navigation.stack.currentItem, page);
            compare(fakes.operations(), []);
        }

        function test_signingOut_data() {
            return [{ tag: "Logout" }, { tag: "ลบ Account" }];
        }

        function test_signingOut(data) {
            const app = createApp(signedIn);
            const page = openSettings(app);
            mouseClick(settingEntry(page, data.tag));
            if (data.tag === "ลบ Account") {
                const dialog = findChild(page, "deleteAccountDialog");
                tryCompare(dialog, "opened", true);
                compare(dialog.title, "ต้องการลบ Account");
                compare(dialog.message,
                        "กดปุ่มลบเพื่อลบบัญชี ระบบจะทำการบันทึกคำศัพท์ไว้ 30 วัน หลังจาก 30 วันระบบจะทำการลบถาวร");
                compare(fakes.operations(), []);
                mouseClick(findAll(dialog.footer, item => item instanceof Button && item.text === "ลบบัญชี")[0]);
            }
            waitForHome();
            compare(fakes.operations(), ["remove userId", "remove userName", "remove userImage", "remove userSession"]);
            compare(fakes.values(), { testId: "t-9", testCache: "{\"title\":\"Reading 1\"}" });
            compare(fakes.launched(), []);
            openTab(Navigation.stack.currentItem, "Profile");
            tryVerify(() => findChild(Navigation.stack.currentItem, "loginRequest") !== null);
        }

        function test_cancellingTheDeletionKeepsTheUser() {
            const app = createApp(signedIn);
            const page = openSettings(app);
            mouseClick(settingEntry(page, "ลบ Account"));
            const dialog = findChild(page, "deleteAccountDialog");
            tryCompare(dialog, "opened", true);
            // The safe choice has the keyboard focus: Enter cancels.
            const cancel = findAll(dialog.footer, item => item instanceof Button && item.text === "ยกเลิก")[0];
            tryVerify(() => cancel.activeFocus);
            keyClick(Qt.Key_Return);
            tryVerify(() => !dialog.visible);
            compare(fakes.operations(), []);
            compare(Navigation.stack.currentItem, page);
        }

        function test_signInDialogJoinsTheReason() {
            const app = createApp({});
            const gate = createTemporaryObject(gateComponent, app);
            let closed = false;
            gate.askToSignIn("Fail : Login Time Out Please Login Again / ", () => closed = true);
            const dialog = findChild(app, "loginDialog");
            verify(dialog);
            tryCompare(dialog, "opened", true);
            compare(dialog.title, "ต้องการการลอคอินสู่ระบบ");
            compare(dialog.message,
                    "เหตุผลคือ Fail : Login Time Out Please Login Again /  โปรดลอคอิน / ติดต่อแอดมิน");
            const buttons = findAll(dialog.footer, item => item instanceof Button);
            compare(buttons.map(button => button.text), ["ลอคอิน", "ปิด"]);
            mouseClick(buttons[0]);
            waitForScreen("loginRequest");
            tryVerify(() => closed);
        }

        function test_accessDeniedOpensTheAdminChat() {
            const app = createApp({});
            const refused = { allowed: false, signInNeeded: false, reason: "Fail" };
            const gate = createTemporaryObject(gateComponent, app, { decision: refused });
            gate.whenAllowed(() => fail("a refused check let the work go on"));
            const dialog = findChild(app, "accessDenyDialog");
            tryCompare(dialog, "opened", true);
            compare(dialog.title, "คุณเข้าถึงเนื้อหาไม่ได้");
            compare(dialog.message, "เหตุผลคือ Fail โปรดติดต่อแอดมิน");
            keyClick(Qt.Key_Escape); // not dismissed by a click outside, but Escape works like "ปิด"
            tryVerify(() => findChild(app, "accessDenyDialog") === null);
            gate.whenAllowed(() => fail("a refused check let the work go on"));
            const again = findChild(app, "accessDenyDialog");
            tryCompare(again, "opened", true);
            mouseClick(findAll(again.footer, item => item instanceof Button && item.text === "แชทกับแอดมิน")[0]);
            tryVerify(() => fakes.launched().length === 1);
            compare(fakes.launched(), [SessionLinks.adminChatUrl]);
            compare(Navigation.stack.depth, 1);
        }

        // A click outside leaves the dialog up; Escape and "ยกเลิก" leave the wait: its owner goes (which aborts a
        // request given it) and its answer is dropped.
        function test_loadingDialogCanAlwaysBeLeft_data() {
            return [{ tag: "Escape", key: true }, { tag: "ยกเลิก", key: false }];
        }
        function test_loadingDialogCanAlwaysBeLeft(data) {
            const app = createApp({});
            const loading = createTemporaryObject(loadingComponent, app, { parent: app });
            const cancelled = createTemporaryObject(spyComponent, window, { target: loading, signalName: "cancelled" });
            let owner = null;
            let answer = null;
            let done = false;
            loading.waitFor(requestOwner => {
                owner = requestOwner;
                owner.objectName = "waitOwner";
                return new Promise(resolve => answer = resolve);
            }, () => done = true);
            tryCompare(loading, "opened", true);
            compare(loading.title, "Loading");
            compare(owner.objectName, "waitOwner");
            mouseClick(app, 5, 5); // outside the dialog
            verify(loading.opened);
            if (data.key) {
                keyClick(Qt.Key_Escape);
            } else {
                const cancel = findAll(loading.footer, item => item instanceof Button && item.text === "ยกเลิก")[0];
                verify(cancel);
                compare(cancel.Accessible.name, "ยกเลิก");
                mouseClick(cancel);
            }
            tryVerify(() => !loading.visible);
            compare(cancelled.count, 1);
            // The owner is gone: a destroyed object reads no properties.
            tryVerify(() => {
                try {
                    return owner.objectName !== "waitOwner";
                } catch (error) {
                    return true;
                }
            });
            answer("success"); // an answer after leaving is dropped
            wait(50);
            verify(!done);
        }

        function test_loadingDialogClosesBeforeItsAnswerIsUsed() {
            const app = createApp({});
            const loading = createTemporaryObject(loadingComponent, app, { parent: app });
            let answer = null;
            let closedWhenDone = null;
            let result = null;
            loading.waitFor(() => new Promise(resolve => answer = resolve), value => {
                result = value;
                closedWhenDone = !loading.visible;
            });
            tryCompare(loading, "opened", true);
            answer("success");
            tryVerify(() => result === "success");
            verify(closedWhenDone);
        }

        function test_pairingPanelShowsTheCodeAndGoesBack() {
            const app = createApp({});
            Navigation.push(Qt.resolvedUrl("qrc:/Kobalin/session/LoginPage.qml"));
            const page = waitForScreen("loginPage");
            const countdown = findChild(page, "countdown");
            tryVerify(() => countdown.visible);
            compare(countdown.text, "Time remaining: 60 seconds");
            compare(countdown.Accessible.name, countdown.text);
            const qr = findChild(page, "qrCode");
            tryCompare(qr, "status", Image.Ready);
            compare(qr.width, 270);
            verify(qr.source.toString().startsWith("image://kobalinqr/"));
            for (const line of ["Kobalin", "เข้าสู่ระบบเพื่อเชื่อมโยง ประสบการณ์การใช้งานให้ดียิ่งขึ้น",
                                "By enrolling in this program you automatically accept the ", "Terms & Conditions",
                                "Privacy Policy", "ย้อนกลับ"])
                compare(textItem(page, line).Accessible.name, line);

            const back = findChild(page, "back");
            back.forceActiveFocus();
            keyClick(Qt.Key_Return);
            waitForHome();
        }

        function test_escapeLeavesTheSignInScreenLikeBack_data() {
            return [
                { tag: "Escape on the screen", focus: "" },
                { tag: "Escape on ย้อนกลับ", focus: "back" }
            ];
        }
        function test_escapeLeavesTheSignInScreenLikeBack(data) {
            createApp({});
            const shellBefore = Navigation.stack.currentItem;
            Navigation.push(Qt.resolvedUrl("qrc:/Kobalin/session/LoginPage.qml"));
            const page = waitForScreen("loginPage");
            tryVerify(() => findChild(page, "countdown").visible);
            if (data.focus)
                findChild(page, data.focus).forceActiveFocus();
            keyClick(Qt.Key_Escape);
            waitForHome();
            // Not the screen beneath brought back: the whole history was replaced by a new shell.
            verify(Navigation.stack.currentItem !== shellBefore);
        }
    }
}
