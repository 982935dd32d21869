// The resume record's place in the preferences and the stored user.
#include "FakePlugins.h"
#include "session/PreferenceKeys.h"
#include "session/SharedPref.h"
#include "session/UserModel.h"

#include <QJsonArray>
#include <QTest>

using namespace kobalin;

class PreferencesTest : public QObject {
    Q_OBJECT
private slots:
    void readWithoutRecordIsEmptyText();
    void saveThenReadGivesTheSameObject();
    void unreadableStoredRecordCountsAsNone_data();
    void unreadableStoredRecordCountsAsNone();
    void removeDeletesOnlyTheRecord();
    void userModelFromEmptyAndFullStore();
};

void PreferencesTest::readWithoutRecordIsEmptyText() {
    test::FakePreferences store;
    const QVariant value = QCoro::waitFor(SharedPref(store).read());
    QCOMPARE(value.typeId(), QMetaType::QString);
    QCOMPARE(value.toString(), QString());
}

void PreferencesTest::saveThenReadGivesTheSameObject() {
    test::FakePreferences store;
    OrderedJson record;
    record.add("title", "Reading Test 1")
        .add("realTestUserAnswer", QList<OrderedJson>{OrderedJson().add("title", "Question 1").add("choiceIndex", 2)})
        .add("timeRemain", "4488");
    SharedPref pref(store);
    QCoro::waitFor(pref.save(record));
    QCOMPARE(store.values.value(prefkey::testCache),
             QString(R"({"title":"Reading Test 1","realTestUserAnswer":[{"title":"Question 1","choiceIndex":2}],)"
                     R"("timeRemain":"4488"})"));
    const QJsonObject expected{
        {"title", "Reading Test 1"},
        {"realTestUserAnswer", QJsonArray{QJsonObject{{"title", "Question 1"}, {"choiceIndex", 2}}}},
        {"timeRemain", "4488"}};
    QCOMPARE(QCoro::waitFor(pref.read()).toJsonObject(), expected);

    QCoro::waitFor(pref.save(OrderedJson().add("title", "Reading Test 2")));
    QCOMPARE(QCoro::waitFor(pref.read()).toJsonObject(), QJsonObject({{"title", "Reading Test 2"}}));
}

void PreferencesTest::unreadableStoredRecordCountsAsNone_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("not JSON") << "{broken";
    QTest::newRow("a list") << "[1,2]";
    QTest::newRow("a text") << "\"x\"";
}

void PreferencesTest::unreadableStoredRecordCountsAsNone() {
    QFETCH(QString, stored);
    test::FakePreferences store;
    store.values.insert(prefkey::testCache, stored);
    QCOMPARE(QCoro::waitFor(SharedPref(store).read()), QVariant(QString()));
}

void PreferencesTest::removeDeletesOnlyTheRecord() {
    test::FakePreferences store;
    store.values.insert(prefkey::testId, "t-1");
    SharedPref pref(store);
    QCoro::waitFor(pref.save(OrderedJson().add("title", "x")));
    QCoro::waitFor(pref.remove());
    QCOMPARE(QCoro::waitFor(pref.read()), QVariant(QString()));
    QCOMPARE(store.values.keys(), QStringList{prefkey::testId});
}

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
