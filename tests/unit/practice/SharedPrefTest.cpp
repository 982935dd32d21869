// The resume record's place in the preferences ("testCache").
#include "practice/SharedPref.h"
#include "FakePlugins.h"
#include "session/PreferenceKeys.h"

#include <QJsonArray>
#include <QTest>

using namespace kobalin;

// Each case builds its own FakePreferences, so no stored value passes from one case to the next;
// all four cases work on the value under prefkey::testCache.
class SharedPrefTest : public QObject {
    Q_OBJECT
private slots:
    void readWithoutRecordIsEmptyText();
    void saveThenReadGivesTheSameObject();
    void unreadableStoredRecordCountsAsNone_data();
    void unreadableStoredRecordCountsAsNone();
    void removeDeletesOnlyTheRecord();
};

void SharedPrefTest::readWithoutRecordIsEmptyText() {
    test::FakePreferences store;
    // With nothing stored, read() gives a QVariant that holds an empty QString, not an invalid
    // QVariant; the typeId check makes that difference visible.
    const QVariant value = QCoro::waitFor(SharedPref(store).read());
    QCOMPARE(value.typeId(), QMetaType::QString);
    QCOMPARE(value.toString(), QString());
}

void SharedPrefTest::saveThenReadGivesTheSameObject() {
    test::FakePreferences store;
    OrderedJson record;
    record.add("title", "Reading Test 1")
        .add("realTestUserAnswer", QList<OrderedJson>{OrderedJson().add("title", "Question 1").add("choiceIndex", 2)})
        .add("timeRemain", "4488");
    SharedPref pref(store);
    QCoro::waitFor(pref.save(record));
    // The stored text keeps the order in which the fields were added to OrderedJson and has no
    // spaces; choiceIndex is stored as the number 2, while timeRemain is stored as the text
    // "4488".
    QCOMPARE(store.values.value(prefkey::testCache),
             QString(R"({"title":"Reading Test 1","realTestUserAnswer":[{"title":"Question 1","choiceIndex":2}],)"
                     R"("timeRemain":"4488"})"));
    const QJsonObject expected{
        {"title", "Reading Test 1"},
        {"realTestUserAnswer", QJsonArray{QJsonObject{{"title", "Question 1"}, {"choiceIndex", 2}}}},
        {"timeRemain", "4488"}};
    // read() parses the stored text back into an object, and QJsonObject comparison ignores key
    // order, so only the names and values are checked here.
    QCOMPARE(QCoro::waitFor(pref.read()).toJsonObject(), expected);

    // A second save replaces the whole record rather than merging into it, so realTestUserAnswer
    // and timeRemain are gone afterwards.
    QCoro::waitFor(pref.save(OrderedJson().add("title", "Reading Test 2")));
    QCOMPARE(QCoro::waitFor(pref.read()).toJsonObject(), QJsonObject({{"title", "Reading Test 2"}}));
}

void SharedPrefTest::unreadableStoredRecordCountsAsNone_data() {
    QTest::addColumn<QString>("stored");
    // The rows cover text that does not parse, text that parses to an array, and text that parses
    // to a string; in each case there is no object to return.
    QTest::newRow("not JSON") << "{broken";
    QTest::newRow("a list") << "[1,2]";
    QTest::newRow("a text") << "\"x\"";
}

void SharedPrefTest::unreadableStoredRecordCountsAsNone() {
    QFETCH(QString, stored);
    test::FakePreferences store;
    store.values.insert(prefkey::testCache, stored);
    // An unreadable record gives the same result as no record at all: an empty string inside the
    // QVariant.
    QCOMPARE(QCoro::waitFor(SharedPref(store).read()), QVariant(QString()));
}

void SharedPrefTest::removeDeletesOnlyTheRecord() {
    test::FakePreferences store;
    store.values.insert(prefkey::testId, "t-1");
    SharedPref pref(store);
    QCoro::waitFor(pref.save(OrderedJson().add("title", "x")));
    QCoro::waitFor(pref.remove());
    QCOMPARE(QCoro::waitFor(pref.read()), QVariant(QString()));
    // The testId entry inserted before the save is still present, so remove() deletes only the
    // testCache key.
    QCOMPARE(store.values.keys(), QStringList{prefkey::testId});
}

QTEST_GUILESS_MAIN(SharedPrefTest)
#include "SharedPrefTest.moc"
