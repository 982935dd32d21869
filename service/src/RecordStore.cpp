#include "RecordStore.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <QVariant>

#include <openssl/rand.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>

namespace kobalin::service {

namespace {

// Each store gets a distinct Qt connection name from this counter, "kobalin-records-0" for the
// first and "kobalin-records-1" for the next; being atomic, it gives stores created on different
// threads distinct names.
std::atomic<int> connectionCounter{0};

// The advisory lock that orders schema creation between instances ("kobalin" in ASCII).
constexpr qint64 schemaLockKey = 0x6b6f62616c696eLL;

// A statement that fails to prepare throws here, so execute() never runs one that was not
// prepared.
QSqlQuery prepare(const QString& connection, const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(connection));
    if (!query.prepare(sql)) {
        throw std::runtime_error("SQL prepare failed: " + query.lastError().text().toStdString());
    }
    return query;
}

void run(QSqlQuery& query) {
    if (!query.exec()) {
        throw std::runtime_error("SQL failed: " + query.lastError().text().toStdString());
    }
}

// Prepares a statement, binds the values in order and runs it.
QSqlQuery execute(const QString& connection, const QString& sql, const QVariantList& values) {
    QSqlQuery query = prepare(connection, sql);
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    run(query);
    return query;
}

// 32 random bytes from OpenSSL become a 64-character hex token; a generator failure throws instead
// of returning a token.
QString randomToken() {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        throw std::runtime_error("RAND_bytes failed");
    }
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toHex());
}

// The schema this service writes; a database of a later version is left alone.
constexpr int schemaVersion = 1;

// Only these two schemes select PostgreSQL; any other text is taken as a SQLite file name.
bool isPostgresAddress(const QString& database) {
    return database.startsWith(QLatin1String("postgresql://")) || database.startsWith(QLatin1String("postgres://"));
}

std::optional<QUrl> postgresUrl(const QString& database) {
    if (!isPostgresAddress(database)) {
        return std::nullopt;
    }
    const QUrl url(database, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.path().size() < 2) {
        throw std::runtime_error("--database wants postgresql://user@host[:port]/database, got " +
                                 databaseForLog(database).toStdString());
    }
    return url;
}

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

// Reads timestamp, answer, score and time use from four consecutive columns starting at `first`;
// the timestamp becomes decimal text, the form deleteAttempt() takes back.
AttemptRow attemptFrom(const QSqlQuery& query, int first) {
    return AttemptRow{QString::number(query.value(first).toLongLong()), query.value(first + 1).toByteArray(),
                      query.value(first + 2).toByteArray(), query.value(first + 3).toByteArray()};
}

// Rows of (group id, timestamp, answer, score, time use) ordered by group id, as one group per id.
QList<AttemptGroup> attemptGroupsFrom(QSqlQuery& query) {
    QList<AttemptGroup> groups;
    while (query.next()) {
        const QString id = query.value(0).toString();
        // A new group starts whenever the id changes, so this relies on the ORDER BY putting each
        // id's rows together: rows for A, A, B give group A with two attempts and group B with
        // one.
        if (groups.isEmpty() || groups.last().id != id) {
            groups.append(AttemptGroup{id, {}});
        }
        groups.last().attempts.append(attemptFrom(query, 1));
    }
    return groups;
}

} // namespace

QString databaseForLog(const QString& database) {
    // SQLite paths are returned unchanged; PostgreSQL addresses lose only their password.
    if (!isPostgresAddress(database)) {
        return database;
    }
    return QUrl(database).toDisplayString(QUrl::RemovePassword);
}

void RecordStore::createSchema() {
    // BIGINT: milliseconds since the epoch do not fit PostgreSQL's INTEGER; SQLite reads both as one type.
    const QString bytes = m_shared ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    const QStringList schema = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, display_name TEXT, "
                       "updated_ms BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, user_id TEXT NOT NULL, "
                       "created_ms BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS attempts (user_id TEXT NOT NULL, test_id TEXT NOT NULL, "
                       "part TEXT NOT NULL, timestamp_ms BIGINT NOT NULL, answer TEXT NOT NULL, score TEXT NOT NULL, "
                       "time_use TEXT NOT NULL, PRIMARY KEY (user_id, test_id, part, timestamp_ms))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS quiz_from_test (user_id TEXT NOT NULL, test_id TEXT NOT NULL, "
                       "quiz_title TEXT NOT NULL, timestamp_ms BIGINT NOT NULL, answer TEXT NOT NULL, "
                       "score TEXT NOT NULL, time_use TEXT NOT NULL, "
                       "PRIMARY KEY (user_id, test_id, quiz_title, timestamp_ms))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS fav_answers (user_id TEXT NOT NULL, part TEXT NOT NULL, "
                       "test_id TEXT NOT NULL, question_title TEXT NOT NULL, display_title TEXT NOT NULL, "
                       "saved_ms BIGINT NOT NULL, seq BIGINT NOT NULL, "
                       "PRIMARY KEY (user_id, part, test_id, question_title))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS idempotent_replies (user_id TEXT NOT NULL, "
                       "idempotency_key TEXT NOT NULL, fingerprint TEXT NOT NULL, status INTEGER NOT NULL, "
                       "body %1 NOT NULL, kept_ms BIGINT NOT NULL, PRIMARY KEY (user_id, idempotency_key))")
            .arg(bytes),
        QStringLiteral("CREATE TABLE IF NOT EXISTS saved_words (user_id TEXT NOT NULL, word TEXT NOT NULL, "
                       "display_name TEXT, picture TEXT, saved_ms BIGINT NOT NULL, seq BIGINT NOT NULL, "
                       "PRIMARY KEY (user_id, word))"),
        // The pairing rooms open on the instances sharing the database, and the instance holding each.
        QStringLiteral("CREATE TABLE IF NOT EXISTS pairing_rooms (room_id TEXT PRIMARY KEY, instance TEXT NOT NULL, "
                       "opened_ms BIGINT NOT NULL)"),
    };
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    const auto exec = [&db](const QString& statement) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            throw std::runtime_error("cannot prepare database: " + query.lastError().text().toStdString());
        }
    };
    // SQLite: readers do not wait for a writer. PostgreSQL: no notice for every table that already exists.
    exec(m_shared ? QStringLiteral("SET client_min_messages = warning") : QStringLiteral("PRAGMA journal_mode=WAL"));
    // Instances starting together create the schema one after the other.
    Transaction transaction(*this);
    if (m_shared) {
        // The transaction-scoped advisory lock is held until commit or rollback, so a second
        // instance waits here until the first has created every table and written the version.
        exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(schemaLockKey));
    }
    for (const QString& statement : schema) {
        exec(statement);
    }
    // MAX over an empty table is NULL, read as 0, so a fresh database takes the insert below.
    QSqlQuery version = execute(m_connection, QStringLiteral("SELECT MAX(version) FROM schema_version"), {});
    const int found = version.next() && !version.value(0).isNull() ? version.value(0).toInt() : 0;
    // A database written by a later schema is refused with an exception and left unchanged.
    if (found > schemaVersion) {
        throw std::runtime_error("the database has schema version " + std::to_string(found) +
                                 ", newer than this service's " + std::to_string(schemaVersion));
    }
    // Version 1 is inserted once; later starts find 1 and insert nothing, so the table keeps a
    // single row.
    if (found < schemaVersion) {
        execute(m_connection, QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"), {schemaVersion});
    }
    // Committing also releases the advisory lock, letting the next waiting instance check the
    // schema.
    transaction.commit();
}

RecordStore::RecordStore(const QString& database)
    : m_connection(QStringLiteral("kobalin-records-%1").arg(connectionCounter.fetch_add(1))) {
    const std::optional<QUrl> server = postgresUrl(database);
    // m_shared is true exactly for a PostgreSQL address; it chooses the driver here and the byte
    // column type in createSchema().
    m_shared = server.has_value();
    QSqlDatabase db =
        QSqlDatabase::addDatabase(m_shared ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid()) {
        throw std::runtime_error(m_shared ? "Qt's PostgreSQL driver is missing (Debian: libqt6sql6-psql)"
                                          : "Qt's SQLite driver is missing (Debian: libqt6sql6-sqlite)");
    }
    if (m_shared) {
        // libpq takes a password left out of the address from PGPASSWORD or ~/.pgpass.
        db.setHostName(server->host());
        // Without a port in the address, PostgreSQL's default 5432 is used.
        db.setPort(server->port(5432));
        db.setUserName(server->userName());
        db.setPassword(server->password());
        // The path without its leading slash is the database name, "/records" giving "records".
        db.setDatabaseName(server->path().mid(1));
        QStringList options;
        // Query items of the address become driver connect options, so
        // "?sslmode=require&connect_timeout=5" turns into "sslmode=require;connect_timeout=5".
        for (const auto& [name, value] : QUrlQuery(*server).queryItems(QUrl::FullyDecoded)) {
            options << name + QLatin1Char('=') + value;
        }
        db.setConnectOptions(options.join(QLatin1Char(';')));
    } else {
        db.setDatabaseName(database);
    }
    // A failed open throws with the address shown without its password and the driver's error
    // text.
    if (!db.open()) {
        throw std::runtime_error("cannot open database " + databaseForLog(database).toStdString() + ": " +
                                 db.lastError().text().toStdString());
    }
    // The schema is created last, so a store whose constructor returns has its tables and a
    // checked version.
    createSchema();
}

RecordStore::~RecordStore() {
    {
        // The handle lives in its own scope so that it is gone before removeDatabase(), which
        // warns while a connection is still in use; passing false keeps database() from opening it
        // again.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

RecordStore::Transaction::Transaction(RecordStore& store) : m_connection(store.m_connection) {
    // A transaction the driver refuses to begin throws, so every constructed Transaction has one
    // open.
    if (!QSqlDatabase::database(m_connection).transaction()) {
        throw std::runtime_error("cannot begin a transaction: " +
                                 QSqlDatabase::database(m_connection).lastError().text().toStdString());
    }
}

RecordStore::Transaction::~Transaction() {
    // Leaving the scope without commit(), as when a statement throws, rolls back everything since
    // the transaction began.
    if (!m_done) {
        QSqlDatabase::database(m_connection).rollback();
    }
}

void RecordStore::Transaction::commit() {
    // m_done is set before committing, so the destructor does not roll back even when this commit
    // throws.
    m_done = true;
    if (!QSqlDatabase::database(m_connection).commit()) {
        throw std::runtime_error("cannot commit: " +
                                 QSqlDatabase::database(m_connection).lastError().text().toStdString());
    }
}

QString RecordStore::registerUser(const QString& userId, const QString& displayName) {
    // The upsert keeps one row per learner id and refreshes its display name and time on every
    // registration.
    execute(m_connection,
            QStringLiteral("INSERT INTO users (id, display_name, updated_ms) "
                           "VALUES (?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                           "display_name = excluded.display_name, "
                           "updated_ms = excluded.updated_ms"),
            {userId, displayName, nowMs()});
    // Each call adds a new session row; earlier tokens of the same learner stay in the table.
    const QString token = randomToken();
    execute(m_connection, QStringLiteral("INSERT INTO sessions (token, user_id, created_ms) VALUES (?, ?, ?)"),
            {token, userId, nowMs()});
    return token;
}

SessionCheck RecordStore::checkSession(const QString& userId, const QString& token) const {
    // The token alone finds the session; comparing its owner with userId tells an unknown token
    // apart from one that belongs to another learner.
    QSqlQuery query = execute(m_connection, QStringLiteral("SELECT user_id FROM sessions WHERE token = ?"), {token});
    if (!query.next()) {
        return SessionCheck::UnknownSession;
    }
    return query.value(0).toString() == userId ? SessionCheck::Valid : SessionCheck::OtherUser;
}

QString RecordStore::displayName(const QString& userId) const {
    QSqlQuery query = execute(m_connection, QStringLiteral("SELECT display_name FROM users WHERE id = ?"), {userId});
    // An unknown learner gives a null QString.
    return query.next() ? query.value(0).toString() : QString();
}

qint64 RecordStore::latestTimestamp(const QString& table, const QString& userId, const QString& testId,
                                    const QString& third, const QString& thirdColumn) const {
    // table and thirdColumn are fixed names chosen by this class, never request text.
    QSqlQuery query = execute(m_connection,
                              QStringLiteral("SELECT MAX(timestamp_ms) FROM %1 WHERE user_id = ? AND "
                                             "test_id = ? AND %2 = ?")
                                  .arg(table, thirdColumn),
                              {userId, testId, third});
    // No matching record makes MAX NULL, read as 0, so the first save starts at the current time.
    return query.next() && !query.value(0).isNull() ? query.value(0).toLongLong() : 0;
}

QString RecordStore::saveRecord(const QString& table, const QString& thirdColumn, const QString& userId,
                                const QString& testId, const QString& third, const QByteArray& answer,
                                const QByteArray& score, const QByteArray& timeUse) {
    // Timestamps identify a record for deletion, so two saves within one millisecond get distinct ones, also when
    // they arrive together on two instances sharing the database: a timestamp taken meanwhile leaves the insert
    // without effect, and the save takes the next free one.
    // table and thirdColumn are fixed names chosen by this class, never request text.
    const QString insert = QStringLiteral("INSERT INTO %1 (user_id, test_id, %2, timestamp_ms, answer, score, "
                                          "time_use) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING")
                               .arg(table, thirdColumn);
    // Starting one past the latest timestamp keeps them increasing even when the clock reads
    // earlier than the newest record.
    qint64 candidate = std::max(nowMs(), latestTimestamp(table, userId, testId, third, thirdColumn) + 1);
    while (true) {
        // The byte arrays are stored as UTF-8 text in the TEXT columns, and a primary-key conflict
        // leaves the insert without effect.
        const QSqlQuery query = execute(m_connection, insert,
                                        {userId, testId, third, candidate, QString::fromUtf8(answer),
                                         QString::fromUtf8(score), QString::fromUtf8(timeUse)});
        if (query.numRowsAffected() > 0) {
            return QString::number(candidate);
        }
        // Trace: now 1000 and latest 1000 give candidate 1001; if another instance inserts 1001
        // first, no row is affected and the next candidate is max(1002, 1001 + 1) = 1002.
        candidate = std::max(candidate + 1, latestTimestamp(table, userId, testId, third, thirdColumn) + 1);
    }
}

QString RecordStore::saveAttempt(const QString& userId, const QString& testId, const QString& part,
                                 const QByteArray& answer, const QByteArray& score, const QByteArray& timeUse) {
    return saveRecord(QStringLiteral("attempts"), QStringLiteral("part"), userId, testId, part, answer, score, timeUse);
}

QList<AttemptRow> RecordStore::attempts(const QString& userId, const QString& testId, const QString& part) const {
    // Oldest record first, by timestamp.
    QSqlQuery query = execute(m_connection,
                              QStringLiteral("SELECT timestamp_ms, answer, score, time_use FROM attempts "
                                             "WHERE user_id = ? AND test_id = ? AND part = ? "
                                             "ORDER BY timestamp_ms"),
                              {userId, testId, part});
    QList<AttemptRow> rows;
    while (query.next()) {
        rows.append(attemptFrom(query, 0));
    }
    return rows;
}

bool RecordStore::deleteAttempt(const QString& userId, const QString& testId, const QString& part,
                                const QString& timestamp) {
    // The timestamp arrives as text and is compared as a number; the result is false whenever no
    // row matched.
    const QSqlQuery query = execute(m_connection,
                                    QStringLiteral("DELETE FROM attempts WHERE user_id = ? AND test_id = ? AND "
                                                   "part = ? AND timestamp_ms = ?"),
                                    {userId, testId, part, timestamp.toLongLong()});
    return query.numRowsAffected() > 0;
}

QList<AttemptGroup> RecordStore::attemptGroups(const QString& userId, const QString& part) const {
    // One part across every test of the learner, grouped by test id and ordered oldest first
    // within each test.
    QSqlQuery query = execute(m_connection,
                              QStringLiteral("SELECT test_id, timestamp_ms, answer, score, time_use "
                                             "FROM attempts WHERE user_id = ? AND part = ? "
                                             "ORDER BY test_id, timestamp_ms"),
                              {userId, part});
    return attemptGroupsFrom(query);
}

// Returns how many records were deleted, 0 when there were none.
int RecordStore::deleteAttemptsOf(const QString& userId, const QString& testId, const QString& part) {
    const QSqlQuery query =
        execute(m_connection, QStringLiteral("DELETE FROM attempts WHERE user_id = ? AND test_id = ? AND part = ?"),
                {userId, testId, part});
    return query.numRowsAffected();
}

QString RecordStore::saveQuizFromTest(const QString& userId, const QString& testId, const QString& quizTitle,
                                      const QByteArray& answer, const QByteArray& score, const QByteArray& timeUse) {
    return saveRecord(QStringLiteral("quiz_from_test"), QStringLiteral("quiz_title"), userId, testId, quizTitle, answer,
                      score, timeUse);
}

QList<AttemptGroup> RecordStore::quizFromTestGroups(const QString& userId, const QString& testId) const {
    // One test's records grouped by quiz title, oldest first within each title.
    QSqlQuery query = execute(m_connection,
                              QStringLiteral("SELECT quiz_title, timestamp_ms, answer, score, time_use "
                                             "FROM quiz_from_test WHERE user_id = ? AND test_id = ? "
                                             "ORDER BY quiz_title, timestamp_ms"),
                              {userId, testId});
    return attemptGroupsFrom(query);
}

int RecordStore::deleteQuizFromTest(const QString& userId, const QString& testId, const QString& quizTitle) {
    const QSqlQuery query = execute(m_connection,
                                    QStringLiteral("DELETE FROM quiz_from_test WHERE user_id = ? AND "
                                                   "test_id = ? AND quiz_title = ?"),
                                    {userId, testId, quizTitle});
    return query.numRowsAffected();
}

std::optional<KeptReply> RecordStore::keptReply(const QString& userId, const QString& key) const {
    QSqlQuery query = execute(m_connection,
                              QStringLiteral("SELECT fingerprint, status, body FROM idempotent_replies "
                                             "WHERE user_id = ? AND idempotency_key = ?"),
                              {userId, key});
    // nullopt means nothing has been kept yet for this learner and key.
    if (!query.next()) {
        return std::nullopt;
    }
    return KeptReply{query.value(0).toString(), query.value(1).toInt(), query.value(2).toByteArray()};
}

void RecordStore::keepReply(const QString& userId, const QString& key, const KeptReply& reply) {
    // A plain INSERT: keeping a second reply for the same learner and key breaks the primary key,
    // and execute() throws.
    execute(m_connection,
            QStringLiteral("INSERT INTO idempotent_replies (user_id, idempotency_key, fingerprint, status, body, "
                           "kept_ms) VALUES (?, ?, ?, ?, ?, ?)"),
            {userId, key, reply.fingerprint, reply.status, reply.body, nowMs()});
}

void RecordStore::saveFavAnswer(const QString& userId, const QString& part, const QString& testId,
                                const QString& questionTitle, const QString& displayTitle) {
    // seq is one more than the highest in the whole table, whatever the learner, giving one saving
    // order; a repeated save updates only display_title, so the answer keeps its first seq and
    // saved_ms and its place in favGroups().
    execute(m_connection,
            QStringLiteral("INSERT INTO fav_answers (user_id, part, test_id, question_title, "
                           "display_title, saved_ms, seq) VALUES (?, ?, ?, ?, ?, ?, "
                           "(SELECT COALESCE(MAX(seq), 0) + 1 FROM fav_answers)) "
                           "ON CONFLICT(user_id, part, test_id, question_title) DO UPDATE SET "
                           "display_title = excluded.display_title"),
            {userId, part, testId, questionTitle, displayTitle, nowMs()});
}

bool RecordStore::hasFavAnswer(const QString& userId, const QString& part, const QString& testId,
                               const QString& questionTitle) const {
    QSqlQuery query = execute(m_connection,
                              QStringLiteral("SELECT 1 FROM fav_answers WHERE user_id = ? AND part = ? "
                                             "AND test_id = ? AND question_title = ?"),
                              {userId, part, testId, questionTitle});
    // Any row is enough; the primary key allows at most one.
    return query.next();
}

bool RecordStore::deleteFavAnswer(const QString& userId, const QString& part, const QString& testId,
                                  const QString& questionTitle) {
    const QSqlQuery query = execute(m_connection,
                                    QStringLiteral("DELETE FROM fav_answers WHERE user_id = ? AND part = ? "
                                                   "AND test_id = ? AND question_title = ?"),
                                    {userId, part, testId, questionTitle});
    return query.numRowsAffected() > 0;
}

QList<FavGroup> RecordStore::favGroups(const QString& userId, const QString& part) const {
    // Groups in the order their first answer was saved; answers within a group in saving order.
    QSqlQuery query = execute(m_connection,
                              QStringLiteral("SELECT f.test_id, f.question_title, f.display_title FROM fav_answers f "
                                             "JOIN (SELECT test_id, MIN(seq) AS first_seq FROM fav_answers "
                                             "WHERE user_id = ? AND part = ? GROUP BY test_id) g "
                                             "ON g.test_id = f.test_id WHERE f.user_id = ? AND f.part = ? "
                                             "ORDER BY g.first_seq, f.seq"),
                              {userId, part, userId, part});
    QList<FavGroup> groups;
    while (query.next()) {
        const QString docId = query.value(0).toString();
        // Trace: saving test A question q1 (seq 1), test B q1 (seq 2), then A q2 (seq 3) gives
        // group A with q1 and q2 first, then group B with q1.
        if (groups.isEmpty() || groups.last().docId != docId) {
            groups.append(FavGroup{docId, {}, {}});
        }
        FavGroup& group = groups.last();
        group.questionTitles.append(query.value(1).toString());
        const QString displayTitle = query.value(2).toString();
        // Display titles are listed once per group even when several answers share one; question
        // titles cannot repeat within a group, being part of the key.
        if (!group.displayTitles.contains(displayTitle)) {
            group.displayTitles.append(displayTitle);
        }
    }
    return groups;
}

bool RecordStore::saveWord(const QString& userId, const QString& word, const QString& displayName,
                           const QString& picture) {
    // ON CONFLICT DO NOTHING keeps the first save of a word, so a repeat affects no row and
    // returns false.
    const QSqlQuery query =
        execute(m_connection,
                QStringLiteral("INSERT INTO saved_words (user_id, word, display_name, picture, "
                               "saved_ms, seq) VALUES (?, ?, ?, ?, ?, "
                               "(SELECT COALESCE(MAX(seq), 0) + 1 FROM saved_words)) ON CONFLICT DO NOTHING"),
                {userId, word, displayName, picture, nowMs()});
    return query.numRowsAffected() > 0;
}

bool RecordStore::deleteWord(const QString& userId, const QString& word) {
    const QSqlQuery query =
        execute(m_connection, QStringLiteral("DELETE FROM saved_words WHERE user_id = ? AND word = ?"), {userId, word});
    return query.numRowsAffected() > 0;
}

QStringList RecordStore::savedWords(const QString& userId) const {
    // Oldest save first, by the global seq.
    QSqlQuery query =
        execute(m_connection, QStringLiteral("SELECT word FROM saved_words WHERE user_id = ? ORDER BY seq"), {userId});
    QStringList words;
    while (query.next()) {
        words.append(query.value(0).toString());
    }
    return words;
}

bool RecordStore::claimRoom(const QString& roomId, const QString& instance, qint64 lifetimeMs) {
    const qint64 now = nowMs();
    // The claim wins when the code is new, already held by this instance, or held by a row whose
    // opened_ms is older than now minus the lifetime. With a lifetime of 60000 ms, a row another
    // instance opened 70000 ms ago is taken over; one opened 30000 ms ago is not, and false comes
    // back.
    const QSqlQuery query =
        execute(m_connection,
                QStringLiteral("INSERT INTO pairing_rooms (room_id, instance, opened_ms) VALUES (?, ?, ?) "
                               "ON CONFLICT (room_id) DO UPDATE SET instance = excluded.instance, "
                               "opened_ms = excluded.opened_ms "
                               "WHERE pairing_rooms.instance = excluded.instance OR pairing_rooms.opened_ms < ?"),
                {roomId, instance, now, now - lifetimeMs});
    return query.numRowsAffected() > 0;
}

void RecordStore::renewRooms(const QString& instance) {
    // One statement refreshes every room this instance holds.
    execute(m_connection, QStringLiteral("UPDATE pairing_rooms SET opened_ms = ? WHERE instance = ?"),
            {nowMs(), instance});
}

void RecordStore::releaseRoom(const QString& roomId, const QString& instance) {
    // Matching the instance as well leaves alone a room that another instance has since taken
    // over.
    execute(m_connection, QStringLiteral("DELETE FROM pairing_rooms WHERE room_id = ? AND instance = ?"),
            {roomId, instance});
}

bool RecordStore::roomOpen(const QString& roomId, qint64 lifetimeMs) const {
    QSqlQuery query =
        execute(m_connection, QStringLiteral("SELECT 1 FROM pairing_rooms WHERE room_id = ? AND opened_ms >= ?"),
                {roomId, nowMs() - lifetimeMs});
    return query.next();
}

namespace {
const QString pairingChannel = QStringLiteral("kobalin_pairing");
}

void RecordStore::sendPairingMessage(const QByteArray& message) {
    // Channel and text are bound as parameters of pg_notify, so the message needs no quoting in
    // the SQL.
    execute(m_connection, QStringLiteral("SELECT pg_notify(?, ?)"), {pairingChannel, QString::fromUtf8(message)});
}

void RecordStore::onPairingMessage(const std::function<void(const QByteArray&)>& received) {
    QSqlDriver* driver = QSqlDatabase::database(m_connection).driver();
    // Listening goes through the Qt driver's notification support; a refused subscription throws.
    if (!driver->subscribeToNotification(pairingChannel)) {
        throw std::runtime_error("cannot listen for pairing messages: " + driver->lastError().text().toStdString());
    }
    // The driver is the context object, so the handler lives as long as the connection;
    // notifications on other channels are ignored and the text payload is handed on as UTF-8
    // bytes.
    QObject::connect(driver, &QSqlDriver::notification, driver,
                     [received](const QString& name, QSqlDriver::NotificationSource, const QVariant& payload) {
                         if (name == pairingChannel) {
                             received(payload.toString().toUtf8());
                         }
                     });
}

} // namespace kobalin::service
