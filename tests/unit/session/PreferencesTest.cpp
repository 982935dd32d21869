// The stored user.
#include "FakePlugins.h"
#include "session/PreferenceKeys.h"
#include "session/UserModel.h"

#include <QTest>

using namespace kobalin;

class PreferencesTest : public QObject {
    Q_OBJECT
private slots:
    void userModelFromEmptyAndFullStore();
};

// QCoro::waitFor runs each load to completion. An empty store gives three absent fields printed as
// "null", and a full store prints each value as stored.
void PreferencesTest::userModelFromEmptyAndFullStore() {
    test::FakePreferences store;
    const UserModel nobody = QCoro::waitFor(UserModel::loadFromPreferences(store));
    QVERIFY(!nobody.userId && !nobody.userName && !nobody.userImage);
    QCOMPARE(nobody.toString(), QString("UserId: null, UserName: null, UserImage: null"));

    store.values = {{prefkey::userId, "u-42"}, {prefkey::userName, "สมชาย"}, {prefkey::userImage, "http://x/a.png"}};
    const UserModel user = QCoro::waitFor(UserModel::loadFromPreferences(store));
    QCOMPARE(user.userId, std::optional<QString>("u-42"));
    QCOMPARE(user.toString(), QString("UserId: u-42, UserName: สมชาย, UserImage: http://x/a.png"));
}

QTEST_GUILESS_MAIN(PreferencesTest)
#include "PreferencesTest.moc"
