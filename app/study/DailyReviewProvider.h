// Today's review as the screens see it: the signed-in learner's review cards (ReviewStore, under the data directory),
// how many fall due, the cards due now, a card's question fetched again, and grading.
//
// Cards come from what Kobalin already reads. Every attempt save the service confirms (PendingSaves::confirmed:
// the first try, a retry, a kept save sent again) gives the cards of its wrong answers at once, from the save
// itself, and an attempt submitted in this run also the cards of the questions it left blank
// (AttemptSubmission::blanksSaved: only the pages know them); opening the review collects again, behind the screen,
// from the learner's attempt and quiz records, the starred questions and the saved words. Adding a card that exists
// keeps its schedule, so a question answered right later keeps its card. Nothing here waits on the network before it
// answers from the database: the due cards and the forecast come from the file, and the collection adds what it finds
// when it comes.
//
// A question card's part is stored without spaces ("Reading", "Part5"), as attempt saves name quiz parts, so that a
// question wrong in a quiz and starred from it is one card.
#pragma once

#include "core/ServerVariable.h"
#include "study/ReviewCard.h"
#include "study/ReviewStore.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class Attempt;
class AttemptSubmission;
class PendingSaves;
class PreferenceStore;
struct RecordSave;

class DailyReviewProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The forecast of the signed-in learner's cards: due today (overdue included), tomorrow, the seven days after
    // today.
    Q_PROPERTY(int dueToday READ dueToday NOTIFY forecastChanged)
    Q_PROPERTY(int dueTomorrow READ dueTomorrow NOTIFY forecastChanged)
    Q_PROPERTY(int dueNextSevenDays READ dueNextSevenDays NOTIFY forecastChanged)
    // The card database could be opened (false: no data directory, or a file of a newer Kobalin).
    Q_PROPERTY(bool available READ available CONSTANT)
    // A collection from the records is under way.
    Q_PROPERTY(bool collecting READ collecting NOTIFY collectingChanged)

public:
    // `filePath` empty: no database (nothing is kept). `pending`: the save queue whose confirmed saves give cards.
    DailyReviewProvider(PreferenceStore* preferences, const QString& filePath, PendingSaves* pending = nullptr,
                        ServerVariable server = ServerVariable::fromSettings(), QObject* parent = nullptr);
    ~DailyReviewProvider() override;
    static DailyReviewProvider* create(QQmlEngine* engine, QJSEngine*);

    // Tests set the clock and the web interface's address (saved words).
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }
    void setWebApiBaseUrl(const QString& base) { m_webApiBaseUrl = base; }

    int dueToday() const { return m_forecast.today; }
    int dueTomorrow() const { return m_forecast.tomorrow; }
    int dueNextSevenDays() const { return m_forecast.nextSevenDays; }
    bool available() const { return m_store->isOpen(); }
    bool collecting() const { return m_collecting; }

    // The cards of a confirmed attempt save: its wrong answers and the questions among `blankLabels` it left blank,
    // for the user whose "id" it carries. A quiz taken from a test is saved without its section, so its questions
    // cannot be fetched again: it gives none.
    void collectSave(const RecordSave& save, const QStringList& blankLabels = {});
    // The blank questions of the attempts `submission` saves become cards too (AttemptSubmission::blanksSaved).
    void collectBlanksOf(AttemptSubmission* submission);

    // Reads the signed-in user and counts their cards again. Resolves to the number due today.
    QCoro::Task<int> refreshForecast();
    // The signed-in user's cards due now, longest due first, each as a card map (see cardForQml).
    QCoro::Task<QVariantList> dueNow();
    // Collects the signed-in user's cards from their records, starred questions and saved words. The number of
    // cards added; -1 without a signed-in user or while another collection runs.
    QCoro::Task<int> collectFromRecords();
    // Grades the card `key` of the signed-in user now: {"ok", "dueText" (when it comes back, in words), "due"
    // (local time, ISO 8601)}; "ok" false when the card is not theirs or the write failed.
    QVariantMap gradeCard(const QString& key, int grade);

    // QML faces.
    Q_INVOKABLE QCoro::QmlTask refresh();
    Q_INVOKABLE QCoro::QmlTask openSession();
    Q_INVOKABLE QCoro::QmlTask collect();
    // The question of a question card, fetched again: {"ok": true, "question": {...}} or {"ok": false}.
    Q_INVOKABLE QCoro::QmlTask question(const QVariantMap& card);
    Q_INVOKABLE QVariantMap grade(const QString& key, int grade) { return gradeCard(key, grade); }
    // The signed-in learner's cards not due yet, for the end of a review: {"laterToday" (how many fall due later
    // today), "text" (when the next comes, in words: "วันนี้ยังเหลืออีก 1 ใบ จะถึงกำหนดอีก 10 นาที", "การ์ดใบถัดไปจะถึง
    // กำหนดอีก 8 วัน"; empty when there is none)}.
    Q_INVOKABLE QVariantMap upcoming() const;
    // The review screen's attempt (started for it by TestAndQuizProvider) made ready for a question card: its
    // sheet emptied, a part quiz's kind (a pick never rewrites a test's resume record), the card's section and
    // part, answers hidden. reveal() shows the answers; the pick stays as it was.
    Q_INVOKABLE static void setUpCard(kobalin::Attempt* attempt, const QVariantMap& card);
    Q_INVOKABLE static void reveal(kobalin::Attempt* attempt);

    // A card as the screens read it: {"key", "kind" ("question" or "word"), "source", "part", "label",
    // "listening" (a Listening question), "sectionName" (the part as the question views name it: "Listening",
    // "Reading", "Part 3")}.
    static QVariantMap cardForQml(const ReviewCard& card);
    // "Part5" → "Part 5"; "Reading" and "Listening" stay.
    static QString sectionNameOf(const QString& part);
    // How long until `due` from `now`, in words: "อีก 10 นาที", "อีก 3 ชั่วโมง", "อีก 8 วัน"; "ตอนนี้" when due.
    static QString dueInWords(const QDateTime& due, const QDateTime& now);

signals:
    void forecastChanged();
    void collectingChanged();

private:
    QDateTime now() const { return m_now ? m_now() : QDateTime::currentDateTime(); }
    QCoro::Task<QString> signedInUser() const;
    void setForecast(const DueForecast& forecast);
    void recount();
    // Adds `cards` of `userId`: how many were new (0 when the write failed, logged).
    int addCards(const QString& userId, const QList<ReviewCard>& cards);

    PreferenceStore* m_preferences;
    ServerVariable m_server;
    QString m_webApiBaseUrl;
    std::unique_ptr<ReviewStore> m_store;
    std::function<QDateTime()> m_now;
    QString m_user; // the signed-in user as last read
    DueForecast m_forecast;
    bool m_collecting = false;
};

} // namespace kobalin
