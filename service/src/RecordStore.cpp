#include "RecordStore.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <openssl/rand.h>

#include <atomic>
#include <stdexcept>

namespace kobalin::service {

namespace {

std::atomic<int> connectionCounter{0};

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

QString randomToken() {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        throw std::runtime_error("RAND_bytes failed");
    }
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toHex());
}

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

AttemptRow attemptFrom(const QSqlQuery& query, int first) {
    return AttemptRow{QString::number(query.value(first).toLongLong()), query.value(first + 1).toByteArray(),
                      query.value(first + 2).toByteArray(), query.value(first + 3).toByteArray()};
}

// Rows of (group id, timestamp, answer, score, time use) ordered by group id, as one group per id.
QList<AttemptGroup> attemptGroupsFrom(QSqlQuery& query) {
    QList<AttemptGroup> groups;
    while (query.next()) {
        const QString id = query.value(0).toString();
        if (groups.isEmpty() || groups.last().id != id) {
            groups.append(AttemptGroup{id, {}});
        }
        groups.last().attempts.append(attemptFrom(query, 1));
    }
    return groups;
}

} // namespace

RecordStore::RecordStore(const QString& databasePath)
    : m_connection(QStringLiteral("kobalin-records-%1").arg(connectionCounter.fetch_add(1))) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(databasePath);
    if (!db.open()) {
        throw std::runtime_error("cannot open database " + databasePath.toStdString() + ": " +
                                 db.lastError().text().toStdString());
    }
    const QStringList schema = {
        QStringLiteral("PRAGMA journal_mode=WAL"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, display_name TEXT, "
                       "updated_ms INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, user_id TEXT NOT NULL, "
                       "created_ms INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS attempts (user_id TEXT NOT NULL, test_id TEXT NOT NULL, "
                       "part TEXT NOT NULL, timestamp_ms INTEGER NOT NULL, answer TEXT NOT NULL, score TEXT NOT NULL, "
                       "time_use TEXT NOT NULL, PRIMARY KEY (user_id, test_id, part, timestamp_ms))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS quiz_from_test (user_id TEXT NOT NULL, test_id TEXT NOT NULL, "
                       "quiz_title TEXT NOT NULL, timestamp_ms INTEGER NOT NULL, answer TEXT NOT NULL, "
                       "score TEXT NOT NULL, time_use TEXT NOT NULL, "
                       "PRIMARY KEY (user_id, test_id, quiz_title, timestamp_ms))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS fav_answers (user_id TEXT NOT NULL, part TEXT NOT NULL, "
                       "test_id TEXT NOT NULL, question_title TEXT NOT NULL, display_title TEXT NOT NULL, "
                       "saved_ms INTEGER NOT NULL, seq INTEGER NOT NULL, "
                       "PRIMARY KEY (user_id, part, test_id, question_title))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS idempotent_replies (user_id TEXT NOT NULL, "
                       "idempotency_key TEXT NOT NULL, fingerprint TEXT NOT NULL, status INTEGER NOT NULL, "
                       "body BLOB NOT NULL, kept_ms INTEGER NOT NULL, PRIMARY KEY (user_id, idempotency_key))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS saved_words (user_id TEXT NOT NULL, word TEXT NOT NULL, "
                       "display_name TEXT, picture TEXT, saved_ms INTEGER NOT NULL, seq INTEGER NOT NULL, "
                       "PRIMARY KEY (user_id, word))"),
    };
    for (const QString& statement : schema) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            throw std::runtime_error("cannot prepare database: " + query.lastError().text().toStdString());
        }
    }
}

RecordStore::~RecordStore() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

RecordStore::Transaction::Transaction(RecordStore& store) : m_connection(store.m_connection) {
    if (!QSqlDatabase::database(m_connection).transaction()) {
        throw std::runtime_error("cannot begin a transaction: " +
                                 QSqlDatabase::database(m_connection).lastError().text().toStdString());
    }
}

RecordStore::Transaction::~Transaction() {
    if (!m_done) {
        QSqlDatabase::database(m_connection).rollback();
    }
}

void RecordStore::Transaction::commit() {
    m_done = true;
    if (!QSqlDatabase::database(m_connection).commit()) {
        throw std::runtime_error("cannot commit: " +
                                 QSqlDatabase::database(m_connection).lastError().text().toStdString());
    }
}

QString RecordStore::registerUser(const QString& userId, const QString& displayName) {
    execute(m_connection,
            QStringLiteral("INSERT INTO users (id, display_name, updated_ms) "
                           "VALUES (?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                           "display_name = excluded.display_name, "
                           "updated_ms = excluded.updated_ms"),
            {userId, displayName, nowMs()});
    const QString token = randomToken();
    execute(m_connection, QStringLiteral("INSERT INTO sessions (token, user_id, created_ms) VALUES (?, ?, ?)"),
            {token, userId, nowMs()});
    return token;
}

SessionCheck RecordStore::checkSession(const QString& userId, const QString& token) const {
    QSqlQuery query = execute(m_connection, QStringLiteral("SELECT user_id FROM sessions WHERE token = ?"), {token});
    if (!query.next()) {
        return SessionCheck::UnknownSession;
    }
    return query.value(0).toString() == userId ? SessionCheck::Valid : SessionCheck::OtherUser;
}

QString RecordStore::displayName(const QString& userId) const {
    QSqlQuery query = execute(m_connection, QStringLiteral("SELECT display_name FROM users WHERE id = ?"), {userId});
    return query.next() ? query.value(0).toString() : QString();
}

QString RecordStore::nextTimestamp(const QString& table, const QString& userId, const QString& testId,
                                   const QString& third, const QString& thirdColumn) const {
    // Timestamps identify a record for deletion, so two saves within one millisecond get distinct ones.
    // table and thirdColumn are fixed names chosen by this class, never request text.
    qint64 candidate = nowMs();
    QSqlQuery query = execute(m_connection,
                              QStringLiteral("SELECT MAX(timestamp_ms) FROM %1 WHERE user_id = ? AND "
                                             "test_id = ? AND %2 = ?")
                                  .arg(table, thirdColumn),
                              {userId, testId, third});
    if (query.next() && !query.value(0).isNull()) {
        candidate = std::max(candidate, query.value(0).toLongLong() + 1);
    }
    return QString::number(candidate);
}

QString RecordStore::saveRecord(const QString& table, const QString& thirdColumn, const QString& userId,
                                const QString& testId, const QString& third, const QByteArray& answer,
                                const QByteArray& score, const QByteArray& timeUse) {
    // table and thirdColumn are fixed names chosen by this class, never request text.
    const QString timestamp = nextTimestamp(table, userId, testId, third, thirdColumn);
    execute(m_connection,
            QStringLiteral("INSERT INTO %1 (user_id, test_id, %2, timestamp_ms, answer, score, time_use) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)")
                .arg(table, thirdColumn),
            {userId, testId, third, timestamp.toLongLong(), QString::fromUtf8(answer), QString::fromUtf8(score),
             QString::fromUtf8(timeUse)});
    return timestamp;
}

QString RecordStore::saveAttempt(const QString& userId, const QString& testId, const QString& part,
                                 const QByteArray& answer, const QByteArray& score, const QByteArray& timeUse) {
    return saveRecord(QStringLiteral("attempts"), QStringLiteral("part"), userId, testId, part, answer, score, timeUse);
}

QList<AttemptRow> RecordStore::attempts(const QString& userId, const QString& testId, const QString& part) const {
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
    const QSqlQuery query = execute(m_connection,
                                    QStringLiteral("DELETE FROM attempts WHERE user_id = ? AND test_id = ? AND "
                                                   "part = ? AND timestamp_ms = ?"),
                                    {userId, testId, part, timestamp.toLongLong()});
    return query.numRowsAffected() > 0;
}

QList<AttemptGroup> RecordStore::attemptGroups(const QString& userId, const QString& part) const {
    QSqlQuery query = execute(m_connection,
                              QStringLiteral("SELECT test_id, timestamp_ms, answer, score, time_use "
                                             "FROM attempts WHERE user_id = ? AND part = ? "
                                             "ORDER BY test_id, timestamp_ms"),
                              {userId, part});
    return attemptGroupsFrom(query);
}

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
    if (!query.next()) {
        return std::nullopt;
    }
    return KeptReply{query.value(0).toString(), query.value(1).toInt(), query.value(2).toByteArray()};
}

void RecordStore::keepReply(const QString& userId, const QString& key, const KeptReply& reply) {
    execute(m_connection,
            QStringLiteral("INSERT INTO idempotent_replies (user_id, idempotency_key, fingerprint, status, body, "
                           "kept_ms) VALUES (?, ?, ?, ?, ?, ?)"),
            {userId, key, reply.fingerprint, reply.status, reply.body, nowMs()});
}

void RecordStore::saveFavAnswer(const QString& userId, const QString& part, const QString& testId,
                                const QString& questionTitle, const QString& displayTitle) {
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
        if (groups.isEmpty() || groups.last().docId != docId) {
            groups.append(FavGroup{docId, {}, {}});
        }
        FavGroup& group = groups.last();
        group.questionTitles.append(query.value(1).toString());
        const QString displayTitle = query.value(2).toString();
        if (!group.displayTitles.contains(displayTitle)) {
            group.displayTitles.append(displayTitle);
        }
    }
    return groups;
}

bool RecordStore::saveWord(const QString& userId, const QString& word, const QString& displayName,
                           const QString& picture) {
    const QSqlQuery query =
        execute(m_connection,
                QStringLiteral("INSERT OR IGNORE INTO saved_words (user_id, word, display_name, picture, "
                               "saved_ms, seq) VALUES (?, ?, ?, ?, ?, "
                               "(SELECT COALESCE(MAX(seq), 0) + 1 FROM saved_words))"),
                {userId, word, displayName, picture, nowMs()});
    return query.numRowsAffected() > 0;
}

bool RecordStore::deleteWord(const QString& userId, const QString& word) {
    const QSqlQuery query =
        execute(m_connection, QStringLiteral("DELETE FROM saved_words WHERE user_id = ? AND word = ?"), {userId, word});
    return query.numRowsAffected() > 0;
}

QStringList RecordStore::savedWords(const QString& userId) const {
    QSqlQuery query =
        execute(m_connection, QStringLiteral("SELECT word FROM saved_words WHERE user_id = ? ORDER BY seq"), {userId});
    QStringList words;
    while (query.next()) {
        words.append(query.value(0).toString());
    }
    return words;
}

} // namespace kobalin::service
