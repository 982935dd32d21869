// The learners' review cards and their schedules, kept per user in one local SQLite database under the
// application's data directory, readable by its owner only (0600).
//
// Every change is one transaction, written through SQLite's default rollback journal with full syncs: once an
// operation returns, its change is on disk, and a crash in the middle of one leaves the database as it was before
// it (a grade cut short is lost, nothing else). The schema's version is SQLite's user_version; opening a file
// applies the migrations it lacks, each in its own transaction. A file that SQLite cannot read as a database, or
// whose quick check fails, is renamed "<file>.unreadable-<milliseconds since the epoch>" for a person to look at,
// logged, and a new database is started (a journal SQLite finds beside such a file is its own to play back or
// discard). A file written by a newer schema is left as it is and the store stays closed for this run.
//
// Moments are stored in UTC milliseconds. Operations on a closed store do nothing and report failure.
#pragma once

#include "study/CardSchedule.h"
#include "study/ReviewCard.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kobalin {

struct ScheduledCard {
    ReviewCard card;
    CardSchedule schedule;

    friend bool operator==(const ScheduledCard&, const ScheduledCard&) = default;
};

// How many cards fall due: today (overdue ones included), tomorrow, and in the seven days after today (tomorrow
// included). Days are calendar days in the time zone of the moment asked about.
struct DueForecast {
    int today = 0;
    int tomorrow = 0;
    int nextSevenDays = 0;

    friend bool operator==(const DueForecast&, const DueForecast&) = default;
};

// The cards not due yet: how many fall due later today, and when the first of them falls due (invalid: none).
struct UpcomingCards {
    int laterToday = 0;
    QDateTime next;
};

class ReviewStore {
public:
    // Opens or creates the database at `filePath` (its folder is made when missing); an empty path leaves the
    // store closed.
    explicit ReviewStore(const QString& filePath);
    ~ReviewStore();
    ReviewStore(const ReviewStore&) = delete;
    ReviewStore& operator=(const ReviewStore&) = delete;

    static constexpr char fileName[] = "review-cards.sqlite";

    bool isOpen() const { return m_open; }

    // Adds the cards `userId` does not have yet, as new cards due at `at`; a card they have keeps its schedule.
    // The number added, or nothing when the write failed (then none was added).
    std::optional<int> addCards(const QString& userId, const QList<ReviewCard>& cards, const QDateTime& at);
    // The cards of `userId` due at or before `at`, the longest due first, cards due together in the order they
    // were added.
    QList<ScheduledCard> dueCards(const QString& userId, const QDateTime& at) const;
    // Grades the card of `userId` keyed `cardKey` (ReviewCard::key) at `at`: its schedule moves as the scheduler
    // says and a review log row records the grade. The new schedule, or nothing when the user has no such card or
    // the write failed (then nothing changed).
    std::optional<CardSchedule> grade(const QString& userId, const QString& cardKey, Grade grade, const QDateTime& at);
    // The forecast of `userId`'s cards as of `now`; all zero when the store is closed.
    DueForecast forecast(const QString& userId, const QDateTime& now) const;
    // `userId`'s cards due after `now`; none when the store is closed.
    UpcomingCards upcoming(const QString& userId, const QDateTime& now) const;

private:
    enum class Opening { ready, unreadable, refused };

    Opening open();
    Opening migrate();
    void close();
    // Renames the file aside; false when it stays where it is.
    bool moveAside();

    QString m_filePath;
    QString m_connection;
    bool m_open = false;
};

} // namespace kobalin
