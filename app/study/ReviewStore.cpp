/*
 * Keeps each user's review cards and their FSRS schedules in an SQLite file, through a Qt
 * connection of this store's own. The constructor opens the file, moves one that SQLite reports as
 * damaged aside and starts a new one, then brings the schema up through the migration list; when
 * that fails, every other method does nothing and returns an empty result. Adding, grading and
 * migrating each run in one transaction, so a failure leaves the file as it was. Card rows are
 * keyed by user and card key, with moments stored as UTC milliseconds since the epoch.
 */
#include "study/ReviewStore.h"

#include "core/Log.h"
#include "study/Fsrs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>

#include <atomic>

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {

const QString storeLog = u"Review cards: "_s;
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Entry i takes the schema from version i to version i + 1. Never change an entry once released: add one.
const QList<QStringList>& migrations() {
    static const QList<QStringList> list{
        {
            u"CREATE TABLE cards ("
            "user_id TEXT NOT NULL, card_key TEXT NOT NULL,"
            "kind TEXT NOT NULL CHECK (kind IN ('question', 'word')),"
            "source TEXT NOT NULL, part TEXT NOT NULL, label TEXT NOT NULL,"
            "state INTEGER NOT NULL, step INTEGER NOT NULL, stability REAL NOT NULL, difficulty REAL NOT NULL,"
            "due_ms INTEGER NOT NULL, last_review_ms INTEGER,"
            "PRIMARY KEY (user_id, card_key))"_s,
            u"CREATE INDEX cards_by_due ON cards (user_id, due_ms)"_s,
            u"CREATE TABLE review_log ("
            "id INTEGER PRIMARY KEY, user_id TEXT NOT NULL, card_key TEXT NOT NULL,"
            "grade INTEGER NOT NULL, reviewed_ms INTEGER NOT NULL,"
            "state_before INTEGER NOT NULL, state_after INTEGER NOT NULL,"
            "stability REAL NOT NULL, difficulty REAL NOT NULL, due_ms INTEGER NOT NULL)"_s,
        },
    };
    return list;
}

QString nextConnectionName() {
    // Qt keeps database connections by name; each store takes a new number, counting from 1, so
    // two stores never share or remove each other's connection.
    static std::atomic<int> count = 0;
    return u"kobalin-review-cards-%1"_s.arg(++count);
}

// SQLite's primary result codes for a file that is damaged or not a database at all.
bool isUnreadable(const QSqlError& error) {
    constexpr int corrupt = 11;
    constexpr int notADatabase = 26;
    bool numeric = false;
    // Extended result codes carry the primary code in their low byte, so the mask lets an extended
    // form of either code match too; a code that is not a number counts as readable.
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    return numeric && (code == corrupt || code == notADatabase);
}

QString kindText(ReviewCard::Kind kind) {
    // Anything but a word is stored as a question, which keeps to the kind column's CHECK.
    return kind == ReviewCard::Kind::word ? u"word"_s : u"question"_s;
}

qint64 msOf(const QDateTime& moment) {
    // Milliseconds since the epoch, the same whatever the time zone of `moment`.
    return moment.toMSecsSinceEpoch();
}

QDateTime momentOf(const QVariant& ms) {
    // A NULL column, such as the last_review_ms of a card never graded, gives an invalid moment;
    // any other value gives a UTC moment.
    return ms.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(ms.toLongLong(), Qt::UTC);
}

// The columns every card query selects, in this order.
const QString cardColumns = u"kind, source, part, label, state, step, stability, difficulty, due_ms, last_review_ms"_s;

// Text for a NOT NULL column: a null QString binds as NULL.
QVariant textValue(const QString& text) {
    // Word cards carry a null source and part, which are stored as empty text here.
    return text.isNull() ? QVariant(u""_s) : QVariant(text);
}

std::optional<ScheduledCard> cardOf(const QSqlQuery& row) {
    // Column 4 is the state, in the order of cardColumns; a number below newCard or above
    // relearning makes the row no card at all, rather than a card in a state the scheduler does
    // not know.
    const int state = row.value(4).toInt();
    if (state < static_cast<int>(CardState::newCard) || state > static_cast<int>(CardState::relearning))
        return std::nullopt;
    ScheduledCard card;
    // Any kind but "word" reads as a question.
    card.card.kind = row.value(0).toString() == "word"_L1 ? ReviewCard::Kind::word : ReviewCard::Kind::question;
    card.card.source = row.value(1).toString();
    card.card.part = row.value(2).toString();
    card.card.label = row.value(3).toString();
    card.schedule.state = static_cast<CardState>(state);
    card.schedule.step = row.value(5).toInt();
    card.schedule.stability = row.value(6).toDouble();
    card.schedule.difficulty = row.value(7).toDouble();
    card.schedule.due = momentOf(row.value(8));
    card.schedule.lastReview = momentOf(row.value(9));
    return card;
}

// Ends the transaction: commits it when every step in it went well, otherwise rolls it back. Nothing when committed,
// else the error that stopped it (the query's, or the database's).
std::optional<QSqlError> commitOrRollBack(QSqlDatabase& db, bool written, const QSqlQuery& query) {
    // When every step went well but the commit itself fails, the query has no error and the
    // database's is returned.
    if (written && db.commit())
        return std::nullopt;
    const QSqlError error = query.lastError().isValid() ? query.lastError() : db.lastError();
    db.rollback();
    return error;
}

// The start of the day `daysAhead` after the day of `now`, in the time zone of `now`.
QDateTime startOfDay(const QDateTime& now, int daysAhead) {
    // Days follow the calendar of the time zone of `now`, so a day that crosses a daylight-saving
    // change lasts 23 or 25 hours.
    return now.date().addDays(daysAhead).startOfDay(now.timeZone());
}

} // namespace

ReviewStore::ReviewStore(const QString& filePath) : m_filePath(filePath), m_connection(nextConnectionName()) {
    // An empty path leaves the store closed: reads return nothing and writes return no result.
    if (m_filePath.isEmpty()) {
        logLine(storeLog + u"no data directory; review cards are not kept"_s);
        return;
    }
    Opening opening = open();
    // Only a file SQLite reports as damaged or not a database is moved aside, and the second open
    // is tried once; a refusal, such as a newer schema, leaves the file where it is.
    if (opening == Opening::unreadable) {
        close();
        opening = moveAside() ? open() : Opening::refused;
    }
    if (opening == Opening::ready)
        m_open = true;
    else
        close();
}

ReviewStore::~ReviewStore() {
    close();
}

ReviewStore::Opening ReviewStore::open() {
    const QFileInfo info(m_filePath);
    // The parent folders come first, since the file cannot be created in a missing folder.
    if (!QDir().mkpath(info.absolutePath())) {
        logLine(storeLog + u"could not make the folder of "_s + m_filePath);
        return Opening::refused;
    }
    // Made before SQLite opens it, so the file is never readable by others, not even for a moment.
    QFile file(m_filePath);
    // An existing file has its permissions narrowed; a missing one is created empty with them, and
    // NewOnly fails if the file appeared in between.
    const bool ready = info.exists() ? file.setPermissions(ownerOnly)
                                     : file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly);
    file.close();
    if (!ready) {
        logLine(storeLog + u"could not make %1 readable by its owner only: %2"_s.arg(m_filePath, file.errorString()));
        return Opening::refused;
    }
    // Registered under this store's connection name; close() removes it again.
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
    db.setDatabaseName(m_filePath);
    if (!db.open()) {
        logLine(storeLog + u"could not open %1: %2"_s.arg(m_filePath, db.lastError().text()));
        return isUnreadable(db.lastError()) ? Opening::unreadable : Opening::refused;
    }
    QSqlQuery check(db);
    // quick_check yields a single row "ok" when it finds nothing wrong, otherwise rows describing
    // the damage, of which the first is logged.
    if (!check.exec(u"PRAGMA quick_check"_s)) {
        logLine(storeLog + u"could not read %1: %2"_s.arg(m_filePath, check.lastError().text()));
        return isUnreadable(check.lastError()) ? Opening::unreadable : Opening::refused;
    }
    if (!check.next() || check.value(0).toString() != "ok"_L1) {
        logLine(storeLog + u"%1 is damaged: %2"_s.arg(m_filePath, check.value(0).toString()));
        return Opening::unreadable;
    }
    // finish() releases the check's result before the same query object runs the next statement.
    check.finish();
    // Full syncs: a committed change survives a crash or a power cut.
    if (!check.exec(u"PRAGMA synchronous = FULL"_s)) {
        logLine(storeLog + u"could not set up %1: %2"_s.arg(m_filePath, check.lastError().text()));
        return Opening::refused;
    }
    return migrate();
}

ReviewStore::Opening ReviewStore::migrate() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // A file SQLite has just created reports version 0.
    if (!query.exec(u"PRAGMA user_version"_s) || !query.next()) {
        logLine(storeLog + u"could not read the schema version of %1: %2"_s.arg(m_filePath, query.lastError().text()));
        return isUnreadable(query.lastError()) ? Opening::unreadable : Opening::refused;
    }
    const qsizetype version = query.value(0).toLongLong();
    query.finish();
    // A version above the number of entries comes from a newer schema; the file is refused without
    // being changed.
    if (version > migrations().size()) {
        logLine(storeLog + u"%1 has schema version %2, newer than this Kobalin's %3; left as it is, review cards are "
                           "not kept this run"_s.arg(m_filePath)
                               .arg(version)
                               .arg(migrations().size()));
        return Opening::refused;
    }
    // Each entry commits together with its version bump, so a failure partway keeps the version of
    // the last entry that completed, and the next open resumes from there.
    for (qsizetype next = version; next < migrations().size(); ++next) {
        bool applied = db.transaction();
        for (const QString& statement : migrations().at(next))
            applied = applied && query.exec(statement);
        applied = applied && query.exec(u"PRAGMA user_version = %1"_s.arg(next + 1));
        if (const std::optional<QSqlError> error = commitOrRollBack(db, applied, query)) {
            logLine(storeLog +
                    u"could not bring %1 to schema version %2: %3"_s.arg(m_filePath).arg(next + 1).arg(error->text()));
            return isUnreadable(*error) ? Opening::unreadable : Opening::refused;
        }
    }
    return Opening::ready;
}

void ReviewStore::close() {
    // Clearing m_open first means calls after a failed open or after the destructor return empty
    // results; a second call finds no connection under the name and stops.
    m_open = false;
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase::database(m_connection, false).close();
    // Dropping the name lets a later open() register the same connection name again, as the
    // constructor does after moving a damaged file aside.
    QSqlDatabase::removeDatabase(m_connection);
}

bool ReviewStore::moveAside() {
    // The current epoch milliseconds in the new name keep the names of files moved aside on
    // different runs apart.
    const QString aside = m_filePath + u".unreadable-"_s + QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!QFile::rename(m_filePath, aside)) {
        logLine(storeLog + u"could not move %1 aside; review cards are not kept this run"_s.arg(m_filePath));
        return false;
    }
    logLine(storeLog + u"moved %1 to %2 and started a new database"_s.arg(m_filePath, aside));
    return true;
}

// A card this user already has is left as it is, schedule included, by ON CONFLICT DO NOTHING and
// affects no row; only new rows count. Example: cards A (already stored), B and B again give 0 + 1
// + 0 = 1. Any failed step rolls every insert back and gives no result; an empty list commits
// nothing and gives 0.
std::optional<int> ReviewStore::addCards(const QString& userId, const QList<ReviewCard>& cards, const QDateTime& at) {
    if (!m_open)
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery insert(db);
    bool written = db.transaction() &&
                   insert.prepare(u"INSERT INTO cards (user_id, card_key, kind, source, part, label, state, step, "
                                  "stability, difficulty, due_ms, last_review_ms) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL) "
                                  "ON CONFLICT (user_id, card_key) DO NOTHING"_s);
    // Every new card gets the same fresh schedule, due at `at`, so dueCards returns it from then
    // on.
    const CardSchedule fresh = fsrs::newCard(at);
    int added = 0;
    for (const ReviewCard& card : cards) {
        // After a failed insert the loop stops with `written` false, which makes commitOrRollBack
        // roll back.
        if (!written)
            break;
        for (const QVariant& value :
             {textValue(userId), QVariant(card.key()), QVariant(kindText(card.kind)), textValue(card.source),
              textValue(card.part), textValue(card.label), QVariant(static_cast<int>(fresh.state)),
              QVariant(fresh.step), QVariant(fresh.stability), QVariant(fresh.difficulty), QVariant(msOf(fresh.due))})
            insert.addBindValue(value);
        written = insert.exec();
        added += written ? insert.numRowsAffected() : 0;
    }
    if (const std::optional<QSqlError> error = commitOrRollBack(db, written, insert)) {
        logLine(storeLog + u"could not add cards: "_s + error->text());
        return std::nullopt;
    }
    return added;
}

QList<ScheduledCard> ReviewStore::dueCards(const QString& userId, const QDateTime& at) const {
    QList<ScheduledCard> due;
    if (!m_open)
        return due;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Longest due first; cards due at the same moment come in rowid order, which follows the order
    // they were added in.
    query.prepare(u"SELECT %1 FROM cards WHERE user_id = ? AND due_ms <= ? ORDER BY due_ms, rowid"_s.arg(cardColumns));
    query.addBindValue(textValue(userId));
    // Inclusive: a card due exactly at `at` counts as due.
    query.addBindValue(msOf(at));
    if (!query.exec()) {
        logLine(storeLog + u"could not read the cards due: "_s + query.lastError().text());
        return due;
    }
    while (query.next()) {
        if (std::optional<ScheduledCard> card = cardOf(query))
            due.append(*card);
        else
            logLine(storeLog + u"left out a card in an unknown state"_s);
    }
    return due;
}

// Reads, reschedules, updates and logs in one transaction, so the card row and its log entry
// change together or not at all. The lookup is by user and key, so the key of another user's card
// finds no row and nothing is graded.
std::optional<CardSchedule> ReviewStore::grade(const QString& userId, const QString& cardKey, Grade grade,
                                               const QDateTime& at) {
    if (!m_open)
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        logLine(storeLog + u"could not grade a card: "_s + db.lastError().text());
        return std::nullopt;
    }
    QSqlQuery query(db);
    query.prepare(u"SELECT %1 FROM cards WHERE user_id = ? AND card_key = ?"_s.arg(cardColumns));
    query.addBindValue(textValue(userId));
    query.addBindValue(cardKey);
    const bool read = query.exec();
    std::optional<ScheduledCard> card;
    if (read && query.next())
        card = cardOf(query);
    query.finish();
    if (!card) {
        const std::optional<QSqlError> error = commitOrRollBack(db, false, query);
        // Both branches roll back; `error` is set here because commitOrRollBack, given false,
        // never commits.
        logLine(storeLog + (read ? u"no card to grade"_s : u"could not grade a card: "_s + error->text()));
        return std::nullopt;
    }
    // The scheduler starts from the stored schedule; the log row keeps the state before the grade
    // and the stability, difficulty and due after it.
    const CardSchedule next = fsrs::grade(card->schedule, grade, at);
    bool written = query.prepare(u"UPDATE cards SET state = ?, step = ?, stability = ?, difficulty = ?, due_ms = ?, "
                                 "last_review_ms = ? WHERE user_id = ? AND card_key = ?"_s);
    for (const QVariant& value : {QVariant(static_cast<int>(next.state)), QVariant(next.step), QVariant(next.stability),
                                  QVariant(next.difficulty), QVariant(msOf(next.due)), QVariant(msOf(next.lastReview)),
                                  textValue(userId), QVariant(cardKey)})
        query.addBindValue(value);
    written = written && query.exec();
    written = written && query.prepare(u"INSERT INTO review_log (user_id, card_key, grade, reviewed_ms, state_before, "
                                       "state_after, stability, difficulty, due_ms) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    for (const QVariant& value :
         {textValue(userId), QVariant(cardKey), QVariant(static_cast<int>(grade)), QVariant(msOf(at)),
          QVariant(static_cast<int>(card->schedule.state)), QVariant(static_cast<int>(next.state)),
          QVariant(next.stability), QVariant(next.difficulty), QVariant(msOf(next.due))})
        query.addBindValue(value);
    // The && runs the log insert only when the update and both prepares went well.
    if (const std::optional<QSqlError> error = commitOrRollBack(db, written && query.exec(), query)) {
        logLine(storeLog + u"could not grade a card: "_s + error->text());
        return std::nullopt;
    }
    return next;
}

// One pass over the user's cards. SQLite counts a comparison as 0 or 1, so each SUM counts
// matching rows, and COALESCE turns the NULL sum of a user without cards into 0. Today includes
// everything overdue. Example: now is Tuesday 15:00, so tomorrow counts Wednesday 00:00 to
// Thursday 00:00, and the seven days run from Wednesday 00:00 to the next Wednesday 00:00.
DueForecast ReviewStore::forecast(const QString& userId, const QDateTime& now) const {
    DueForecast forecast;
    if (!m_open)
        return forecast;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(u"SELECT COALESCE(SUM(due_ms < :tomorrow), 0),"
                  " COALESCE(SUM(due_ms >= :tomorrow AND due_ms < :dayAfter), 0),"
                  " COALESCE(SUM(due_ms >= :tomorrow AND due_ms < :weekAfter), 0)"
                  " FROM cards WHERE user_id = :user"_s);
    query.bindValue(u":tomorrow"_s, msOf(startOfDay(now, 1)));
    query.bindValue(u":dayAfter"_s, msOf(startOfDay(now, 2)));
    query.bindValue(u":weekAfter"_s, msOf(startOfDay(now, 8)));
    query.bindValue(u":user"_s, textValue(userId));
    if (!query.exec() || !query.next()) {
        logLine(storeLog + u"could not count the cards due: "_s + query.lastError().text());
        return forecast;
    }
    forecast.today = query.value(0).toInt();
    forecast.tomorrow = query.value(1).toInt();
    forecast.nextSevenDays = query.value(2).toInt();
    return forecast;
}

// Only cards due after `now`, strictly, are read, and laterToday counts those before the start of
// tomorrow. MIN over no rows is NULL, which momentOf turns into an invalid moment when nothing is
// coming.
UpcomingCards ReviewStore::upcoming(const QString& userId, const QDateTime& now) const {
    UpcomingCards upcoming;
    if (!m_open)
        return upcoming;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(u"SELECT COALESCE(SUM(due_ms < :tomorrow), 0), MIN(due_ms)"
                  " FROM cards WHERE user_id = :user AND due_ms > :now"_s);
    query.bindValue(u":tomorrow"_s, msOf(startOfDay(now, 1)));
    query.bindValue(u":user"_s, textValue(userId));
    query.bindValue(u":now"_s, msOf(now));
    if (!query.exec() || !query.next()) {
        logLine(storeLog + u"could not read the cards due later: "_s + query.lastError().text());
        return upcoming;
    }
    upcoming.laterToday = query.value(0).toInt();
    upcoming.next = momentOf(query.value(1));
    return upcoming;
}

} // namespace kobalin
