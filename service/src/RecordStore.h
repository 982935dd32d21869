// Everything the service keeps for its users, through QtSql: sessions, attempt records, quiz-from-test records,
// saved answers and saved words; in SQLite (a file or memory), or in PostgreSQL, which several instances of the
// service share (with the pairing rooms, whose messages travel as notifications). The schema is created and its
// version recorded on opening. Every statement binds its values; none is built from request text.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kobalin::service {

struct AttemptRow {
    QString timestamp; // milliseconds since the epoch, decimal digits
    QByteArray answer; // stored JSON texts, as received
    QByteArray score;
    QByteArray timeUse;
};

struct AttemptGroup {
    QString id; // test or quiz identifier, or quiz title for quiz-from-test records
    QList<AttemptRow> attempts;
};

struct FavGroup {
    QString docId;
    QStringList displayTitles; // distinct, in order of saving
    QStringList questionTitles;
};

// The database as it may be printed: a PostgreSQL address without its password.
QString databaseForLog(const QString& database);

enum class SessionCheck { Valid, UnknownSession, OtherUser };

// The answer given to the first request that carried an idempotency key.
struct KeptReply {
    QString fingerprint; // of the request it answered (path and members)
    int status = 200;
    QByteArray body;
};

class RecordStore {
public:
    // Opens (and creates) the database: a file path, ":memory:", or postgresql://user[:password]@host[:port]/name
    // (query items are passed to libpq as connection options). Throws std::runtime_error on failure.
    explicit RecordStore(const QString& database);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // Runs the changes made while it lives as one: all of them are kept by commit(), none without it.
    class Transaction {
    public:
        explicit Transaction(RecordStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void commit();

    private:
        QString m_connection;
        bool m_done = false;
    };

    // Sessions
    QString registerUser(const QString& userId, const QString& displayName); // new random session token
    SessionCheck checkSession(const QString& userId, const QString& token) const;
    QString displayName(const QString& userId) const;

    // Test and part-quiz records
    QString saveAttempt(const QString& userId, const QString& testId, const QString& part, const QByteArray& answer,
                        const QByteArray& score, const QByteArray& timeUse);
    QList<AttemptRow> attempts(const QString& userId, const QString& testId, const QString& part) const;
    bool deleteAttempt(const QString& userId, const QString& testId, const QString& part, const QString& timestamp);
    QList<AttemptGroup> attemptGroups(const QString& userId, const QString& part) const;
    int deleteAttemptsOf(const QString& userId, const QString& testId, const QString& part);

    // Quiz-from-test records
    QString saveQuizFromTest(const QString& userId, const QString& testId, const QString& quizTitle,
                             const QByteArray& answer, const QByteArray& score, const QByteArray& timeUse);
    QList<AttemptGroup> quizFromTestGroups(const QString& userId, const QString& testId) const;
    int deleteQuizFromTest(const QString& userId, const QString& testId, const QString& quizTitle);

    // Answers of requests that carried an idempotency key, per learner.
    std::optional<KeptReply> keptReply(const QString& userId, const QString& key) const;
    void keepReply(const QString& userId, const QString& key, const KeptReply& reply);

    // Saved answers
    void saveFavAnswer(const QString& userId, const QString& part, const QString& testId, const QString& questionTitle,
                       const QString& displayTitle);
    bool hasFavAnswer(const QString& userId, const QString& part, const QString& testId,
                      const QString& questionTitle) const;
    bool deleteFavAnswer(const QString& userId, const QString& part, const QString& testId,
                         const QString& questionTitle);
    QList<FavGroup> favGroups(const QString& userId, const QString& part) const;

    // Saved words
    bool saveWord(const QString& userId, const QString& word, const QString& displayName, const QString& picture);
    bool deleteWord(const QString& userId, const QString& word);
    QStringList savedWords(const QString& userId) const;

    // Whether other instances may share the database (PostgreSQL). The pairing calls below need it.
    bool shared() const { return m_shared; }

    // Pairing rooms open on the instances sharing the database. A room is held by one instance, which renews its
    // rooms well within `lifetimeMs`; one not renewed for that long (its instance ended without closing it) may be
    // taken, and is no longer open.
    bool claimRoom(const QString& roomId, const QString& instance, qint64 lifetimeMs); // false: another holds it
    void renewRooms(const QString& instance);
    void releaseRoom(const QString& roomId, const QString& instance);
    bool roomOpen(const QString& roomId, qint64 lifetimeMs) const;
    // A message to every instance's pairing relay (a PostgreSQL notification, at most 7999 bytes), and the
    // messages of all instances, this one's included, as they arrive.
    static constexpr qsizetype maxPairingMessageBytes = 7999;
    void sendPairingMessage(const QByteArray& message);
    void onPairingMessage(const std::function<void(const QByteArray&)>& received);

private:
    void createSchema();
    qint64 latestTimestamp(const QString& table, const QString& userId, const QString& testId, const QString& third,
                           const QString& thirdColumn) const;

    QString m_connection;
    bool m_shared = false;
    // Saves one attempt or quiz-from-test record; `third` goes into thirdColumn. Returns the new timestamp.
    QString saveRecord(const QString& table, const QString& thirdColumn, const QString& userId, const QString& testId,
                       const QString& third, const QByteArray& answer, const QByteArray& score,
                       const QByteArray& timeUse);
};

} // namespace kobalin::service
