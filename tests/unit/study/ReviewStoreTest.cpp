// The review database: cards and grades survive a restart, adding keeps schedules, grading moves due dates and
// logs the grade, the forecast counts by calendar day, a damaged file is moved aside, the file is private.
#include "study/ReviewStore.h"
#include "study/Fsrs.h"

#include "LogCapture.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace kobalin;
using namespace Qt::StringLiterals;

namespace {

// A fixed UTC moment that every add and grade here uses, so due dates and the schedules compared
// with fsrs::newCard(start) come out the same on each run.
const QDateTime start(QDate(2024, 3, 10), QTime(9, 0), Qt::UTC);
// Two owners whose cards the store must keep apart: ben's cards never appear in ann's lists, and
// ben cannot grade ann's card.
const QString ann = u"user-ann"_s;
const QString ben = u"user-ben"_s;
// q3 and q9 differ only in the question, and the tests rely on their keys being different; invoice
// is the one word card.
const ReviewCard q3 = ReviewCard::question(u"T1"_s, u"Reading"_s, u"Question 3"_s);
const ReviewCard q9 = ReviewCard::question(u"T1"_s, u"Reading"_s, u"Question 9"_s);
const ReviewCard invoice = ReviewCard::word(u"invoice"_s);

// Keeps the order of the cards, so the order checks compare plain lists of keys.
QStringList keysOf(const QList<ScheduledCard>& cards) {
    QStringList keys;
    for (const ScheduledCard& card : cards)
        keys << card.card.key();
    return keys;
}

// Runs `body` on a connection of its own to the database at `path`, outside the store.
template <typename Body> void withDatabase(const QString& path, Body body) {
    {
        // A named connection of its own, so it does not clash with the store's connection. The
        // inner scope destroys this handle before removeDatabase, which Qt needs to drop the
        // connection cleanly.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"test"_s);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        body(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(u"test"_s);
}

// Starts at -1, so a missing table or a failed query can never match the expected counts.
int reviewLogRows(const QString& path) {
    int rows = -1;
    withDatabase(path, [&rows](const QSqlDatabase& db) {
        QSqlQuery query(db);
        if (query.exec(u"SELECT COUNT(*) FROM review_log"_s) && query.next())
            rows = query.value(0).toInt();
    });
    return rows;
}

// Passes only if the owner can read and write and every group and other bit is clear. For example,
// 0600 passes and 0640 fails.
bool ownerOnly(const QString& path) {
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    return permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && !(permissions & others);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// At offset 0 the file is opened WriteOnly, which truncates it. Any other offset opens it
// ReadWrite, so only the bytes at the offset are overwritten and the rest, including the header at
// the start, stays.
void write(const QString& path, const QByteArray& bytes, qint64 offset = 0) {
    QFile file(path);
    QVERIFY(file.open(offset == 0 ? QIODevice::WriteOnly : QIODevice::ReadWrite));
    QVERIFY(file.seek(offset));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class ReviewStoreTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cardsAndGradesSurviveARestart();
    void addingAgainKeepsTheSchedule();
    void gradingMovesTheDueDateAndLogsTheGrade();
    void forecastCountsByCalendarDay();
    void damagedFileIsMovedAside_data();
    void damagedFileIsMovedAside();
    void newerSchemaIsLeftAlone();
    void fileIsReadableByItsOwnerOnly();

private:
    // Replaced in each init, which removes the previous test's directory, so every test starts
    // with no database file.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void ReviewStoreTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The file goes in a "data" subdirectory that does not exist yet. The store is expected to
    // open there anyway; the tests that write the file by hand create it first with mkpath.
    m_path = m_dir->filePath(u"data/"_s + QLatin1String(ReviewStore::fileName));
}

// The inner scope destroys the first store before the reopen, so only what reached the file can be
// read back.
void ReviewStoreTest::cardsAndGradesSurviveARestart() {
    std::optional<CardSchedule> graded;
    {
        ReviewStore store(m_path);
        QVERIFY(store.isOpen());
        QCOMPARE(store.addCards(ann, {q3, q9, invoice}, start), 3);
        QCOMPARE(store.addCards(ben, {q3}, start), 1);
        graded = store.grade(ann, q9.key(), Grade::easy, start);
        QVERIFY(graded);
    }
    ReviewStore reopened(m_path);
    QVERIFY(reopened.isOpen());
    const QList<ScheduledCard> annDue = reopened.dueCards(ann, start.addDays(30));
    // q3 and invoice are still new and due at start, in the order they were added. The first
    // "easy" moves q9 eight days ahead, so it comes last, still within the 30 days.
    QCOMPARE(keysOf(annDue), (QStringList{q3.key(), invoice.key(), q9.key()}));
    QCOMPARE(annDue.at(1).card, invoice);
    QCOMPARE(annDue.at(2).card, q9);
    QCOMPARE(annDue.at(2).schedule, *graded);
    // A card never graded keeps exactly the schedule of a new card made at the moment it was
    // added.
    QCOMPARE(annDue.at(0).schedule, fsrs::newCard(start));
    QCOMPARE(keysOf(reopened.dueCards(ben, start)), QStringList{q3.key()});
    // Only the grade wrote a log row; adding cards writes none.
    QCOMPARE(reviewLogRows(m_path), 1);
}

void ReviewStoreTest::addingAgainKeepsTheSchedule() {
    ReviewStore store(m_path);
    QCOMPARE(store.addCards(ann, {q3}, start), 1);
    const std::optional<CardSchedule> graded = store.grade(ann, q3.key(), Grade::good, start);
    QVERIFY(graded);
    // The same question wrong again in a later attempt, next to a new one.
    QCOMPARE(store.addCards(ann, {q3, q9, q9}, start.addSecs(60)), 1);
    const QList<ScheduledCard> due = store.dueCards(ann, start.addDays(1));
    // q9 is new and due at start+60s, while q3 is due ten minutes after start, so the list is in
    // due order.
    QCOMPARE(keysOf(due), (QStringList{q9.key(), q3.key()}));
    QCOMPARE(due.at(1).schedule, *graded);
}

void ReviewStoreTest::gradingMovesTheDueDateAndLogsTheGrade() {
    ReviewStore store(m_path);
    QCOMPARE(store.addCards(ann, {invoice, q9, q3}, start), 3);
    // Cards due together come in the order they were added.
    QCOMPARE(keysOf(store.dueCards(ann, start)), (QStringList{invoice.key(), q9.key(), q3.key()}));
    // The due check is inclusive: a card due at start shows at start but not one second before.
    QCOMPARE(store.dueCards(ann, start.addSecs(-1)), QList<ScheduledCard>());

    // "good" twice: ten minutes, then two days (the scheduler's own first steps).
    const std::optional<CardSchedule> first = store.grade(ann, q3.key(), Grade::good, start);
    QVERIFY(first);
    QCOMPARE(first->due, start.addSecs(600));
    QCOMPARE(keysOf(store.dueCards(ann, start.addSecs(60))), (QStringList{invoice.key(), q9.key()}));
    const std::optional<CardSchedule> second = store.grade(ann, q3.key(), Grade::good, first->due);
    QVERIFY(second);
    // The store applies the scheduler to the schedule it has stored and saves the result
    // unchanged.
    QCOMPARE(*second, fsrs::grade(*first, Grade::good, first->due));
    QCOMPARE(second->due, first->due.addDays(2));
    QCOMPARE(keysOf(store.dueCards(ann, second->due.addSecs(-1))), (QStringList{invoice.key(), q9.key()}));
    QCOMPARE(keysOf(store.dueCards(ann, second->due)), (QStringList{invoice.key(), q9.key(), q3.key()}));

    // The longest due comes first.
    QVERIFY(store.grade(ann, invoice.key(), Grade::again, start));
    // "again" on a new card makes it due one minute later. q9 has been due since start, so it
    // comes first.
    QCOMPARE(keysOf(store.dueCards(ann, start.addSecs(60))), (QStringList{q9.key(), invoice.key()}));

    // Nobody else's card, and no card that is not there, is graded.
    QVERIFY(!store.grade(ben, invoice.key(), Grade::good, start));
    QVERIFY(!store.grade(ann, ReviewCard::word(u"ledger"_s).key(), Grade::good, start));
    // Three log rows: two grades of q3 and one of invoice. The two refused grades wrote nothing.
    QCOMPARE(reviewLogRows(m_path), 3);
}

void ReviewStoreTest::forecastCountsByCalendarDay() {
    // 06:00 in Bangkok is still the day before in UTC: the days are Bangkok's.
    const QTimeZone bangkok(7 * 3600);
    const QDateTime now(QDate(2024, 3, 10), QTime(6, 0), bangkok);
    const auto at = [&bangkok](int day, int hour, int minute) {
        return QDateTime(QDate(2024, 3, day), QTime(hour, minute), bangkok);
    };
    ReviewStore store(m_path);
    const QList<std::pair<QDateTime, int>> dueMoments{
        {at(2, 12, 0), 0},   // overdue: today
        {at(10, 23, 59), 1}, // later today
        {at(11, 0, 0), 2},   // tomorrow
        {at(11, 23, 59), 3}, // tomorrow
        {at(13, 8, 0), 4},   // in three days
        {at(17, 23, 59), 5}, // the seventh day after today
        {at(18, 0, 0), 6},   // the eighth: outside the forecast
    };
    for (const auto& [due, n] : dueMoments)
        QCOMPARE(store.addCards(ann, {ReviewCard::word(u"word %1"_s.arg(n))}, due), 1);
    QCOMPARE(store.addCards(ben, {invoice}, now), 1);
    QCOMPARE(store.forecast(ann, now), (DueForecast{2, 2, 4}));
    // In UTC "now" is 9 March 23:00. Word 0 is overdue (today). Word 1 (16:59) and word 2 (17:00
    // on 10 March) fall tomorrow. Words 3 and 4 fall within the week. Words 5 and 6 fall on the
    // eighth UTC day. That gives 1, 2 and 4.
    QCOMPARE(store.forecast(ann, now.toUTC()), (DueForecast{1, 2, 4}));
    // A user with no cards gets a default-constructed forecast.
    QCOMPARE(store.forecast(u"user-cat"_s, now), DueForecast());
}

void ReviewStoreTest::damagedFileIsMovedAside_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("not a database") << u"garbage"_s;
    QTest::newRow("damaged pages") << u"pages"_s;
}

void ReviewStoreTest::damagedFileIsMovedAside() {
    QFETCH(QString, damage);
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    if (damage == "pages"_L1) {
        // Fills a real database first, so the damage lands on the pages of a valid file rather
        // than on an empty one.
        ReviewStore store(m_path);
        QList<ReviewCard> many;
        for (int i = 0; i < 400; ++i)
            many << ReviewCard::question(u"T1"_s, u"Reading"_s, u"Question %1"_s.arg(i));
        QCOMPARE(store.addCards(ann, many, start), 400);
    }
    if (damage == "pages"_L1)
        write(m_path, QByteArray(8192, '\xab'), 4096);
    else
        write(m_path, QByteArray("Kobalin review cards? No: ").repeated(300));
    // Kept to show that the moved-aside file holds exactly the damaged bytes.
    const QByteArray damaged = contentOf(m_path);

    test::LogCapture log;
    ReviewStore store(m_path);
    QVERIFY(store.isOpen());
    // After moving the damaged file aside, the store starts an empty database that can be used at
    // once.
    QCOMPARE(store.dueCards(ann, start.addDays(1)), QList<ScheduledCard>());
    QCOMPARE(store.addCards(ann, {q3}, start), 1);
    QVERIFY(ownerOnly(m_path));

    const QFileInfoList aside =
        QDir(QFileInfo(m_path).absolutePath()).entryInfoList({u"*.unreadable-*"_s}, QDir::Files, QDir::Name);
    QCOMPARE(aside.size(), 1);
    // Exactly one moved-aside file exists, named after the store's file with an ".unreadable-"
    // suffix.
    QVERIFY(aside.first().fileName().startsWith(QLatin1String(ReviewStore::fileName) + u".unreadable-"_s));
    QCOMPARE(contentOf(aside.first().filePath()), damaged);
    QVERIFY2(log.lines.filter(u"moved "_s + m_path + u" to "_s + aside.first().filePath()).size() == 1,
             qPrintable(log.lines.join(u'\n')));
}

void ReviewStoreTest::newerSchemaIsLeftAlone() {
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    // Builds a database of schema version 99 without the store, so the store meets it on its first
    // open.
    withDatabase(m_path, [](const QSqlDatabase& db) {
        QSqlQuery query(db);
        QVERIFY(query.exec(u"CREATE TABLE cards (later TEXT)"_s));
        QVERIFY(query.exec(u"PRAGMA user_version = 99"_s));
    });
    const QByteArray before = contentOf(m_path);
    test::LogCapture log;
    ReviewStore store(m_path);
    QVERIFY(!store.isOpen());
    QCOMPARE(store.addCards(ann, {q3}, start), std::nullopt);
    // A file of a newer schema is neither changed nor moved aside, and the store stays closed:
    // adding returns nullopt.
    QCOMPARE(contentOf(m_path), before);
    QCOMPARE(QDir(QFileInfo(m_path).absolutePath()).entryList({u"*.unreadable-*"_s}), QStringList());
    QCOMPARE(log.lines.filter(u"schema version 99"_s).size(), 1);
}

void ReviewStoreTest::fileIsReadableByItsOwnerOnly() {
    {
        ReviewStore store(m_path);
        QVERIFY(store.addCards(ann, {q3}, start));
        QVERIFY(store.grade(ann, q3.key(), Grade::hard, start));
    }
    QVERIFY(ownerOnly(m_path));
    // A file that others could read (copied in, say) is made private when opened.
    QVERIFY(
        QFile::setPermissions(m_path, QFile::permissions(m_path) | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ReviewStore reopened(m_path);
    QVERIFY(reopened.isOpen());
    QVERIFY(ownerOnly(m_path));
}

QTEST_GUILESS_MAIN(ReviewStoreTest)
#include "ReviewStoreTest.moc"
