// Everything the service keeps for its users, in SQLite through QtSql: sessions, attempt records, quiz-from-test
// records, saved answers and saved words. Every statement binds its values; none is built from request text.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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

enum class SessionCheck { Valid, UnknownSession, OtherUser };

// The answer given to the first request that carried an idempotency key.
struct KeptReply {
    QString fingerprint; // of the request it answered (path and members)
    int status = 200;
    QByteArray body;
};

class RecordStore {
public:
    // Opens (and creates) the database: a file path, or ":memory:". Throws std::runtime_error on failure.
    explicit RecordStore(const QString& databasePath);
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

private:
    QString m_connection;
    QString nextTimestamp(const QString& table, const QString& userId, const QString& testId, const QString& third,
                          const QString& thirdColumn) const;
    // Saves one attempt or quiz-from-test record; `third` goes into thirdColumn. Returns the new timestamp.
    QString saveRecord(const QString& table, const QString& thirdColumn, const QString& userId, const QString& testId,
                       const QString& third, const QByteArray& answer, const QByteArray& score,
                       const QByteArray& timeUse);
};

} // namespace kobalin::service
