/*
 * Keeps the signed-in learner's review cards and exposes them to QML. Cards reach the ReviewStore
 * in two ways, and both go through addCards. Confirmed saves and saved blanks arrive through
 * collectSave. collectFromRecords sweeps the cloud records, starred questions and saved words.
 * m_user, the learner that forecast, grading and due lists use, is set only by refreshForecast or
 * a finished collection, from the stored user id. recount rebuilds the forecast from the store for
 * that user.
 */
#include "study/DailyReviewProvider.h"

#include "content/QuestionsForQml.h"
#include "core/Log.h"
#include "platform/PathProvider.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "practice/Attempt.h"
#include "practice/AttemptSubmission.h"
#include "practice/StoreAccess.h"
#include "records/FavAnswerProvider.h"
#include "records/GetAnswerRecord.h"
#include "records/GetFavAnswerDetail.h"
#include "records/PendingSaves.h"
#include "records/RecordSave.h"
#include "session/PreferenceKeys.h"
#include "study/CardSource.h"
#include "vocab/VocabMeaningProvider.h"

#include <QDir>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {

// The parts whose records and starred questions give cards, as the record and saved-answer requests name them.
const QStringList collectedParts{u"Reading"_s, u"Listening"_s, u"Part 1"_s, u"Part 2"_s, u"Part 3"_s,
                                 u"Part 4"_s,  u"Part 5"_s,    u"Part 6"_s, u"Part 7"_s};

// Record parts name quiz parts with a space ("Part 5"); cards use the name without it ("Part5"),
// which is the form isListeningPart and sectionNameOf match.
QString cardPart(QString part) {
    return part.remove(QLatin1Char(' '));
}

bool isListeningPart(const QString& part) {
    // The full listening section and quiz Parts 1 to 4 count as listening; Reading and Parts 5 to
    // 7 do not.
    static const QRegularExpression listeningQuiz(u"^Part[1-4]$"_s);
    return part == QLatin1String("Listening") || listeningQuiz.match(part).hasMatch();
}

} // namespace

DailyReviewProvider::DailyReviewProvider(PreferenceStore* preferences, const QString& filePath, PendingSaves* pending,
                                         ServerVariable server, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_server(std::move(server)),
      m_store(std::make_unique<ReviewStore>(filePath)) {
    // Without a pending-saves queue, confirmed saves add no cards; only saved blanks and the full
    // collection do.
    if (pending)
        connect(pending, &PendingSaves::confirmed, this, [this](const RecordSave& save) { collectSave(save); });
}

void DailyReviewProvider::collectBlanksOf(AttemptSubmission* submission) {
    if (submission)
        connect(submission, &AttemptSubmission::blanksSaved, this, &DailyReviewProvider::collectSave);
}

DailyReviewProvider::~DailyReviewProvider() = default;

DailyReviewProvider* DailyReviewProvider::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    auto* paths = registry ? registry->find<PathProvider>() : nullptr;
    const QString directory = paths ? paths->dataDirectory() : QString();
    // A missing path provider or data directory gives the ReviewStore an empty file path. A
    // missing registry gives a null preference store, so signedInUser then reports no user.
    auto* provider = new DailyReviewProvider(
        registry ? registry->find<PreferenceStore>() : nullptr,
        directory.isEmpty() ? QString() : QDir(directory).filePath(QLatin1String(ReviewStore::fileName)),
        singletonOf<PendingSaves>(engine, "PendingSaves"));
    provider->collectBlanksOf(singletonOf<AttemptSubmission>(engine, "AttemptSubmission"));
    return provider;
}

QVariantMap DailyReviewProvider::cardForQml(const ReviewCard& card) {
    const bool question = card.kind == ReviewCard::Kind::question;
    return {{u"key"_s, card.key()},
            {u"kind"_s, question ? u"question"_s : u"word"_s},
            {u"source"_s, card.source},
            {u"part"_s, card.part},
            {u"label"_s, card.label},
            {u"listening"_s, question && isListeningPart(card.part)},
            {u"sectionName"_s, sectionNameOf(card.part)}};
}

QString DailyReviewProvider::sectionNameOf(const QString& part) {
    static const QRegularExpression quizPart(u"^Part([1-7])$"_s);
    const QRegularExpressionMatch match = quizPart.match(part);
    // "Part5" becomes "Part 5", while "Reading" or "Listening" comes back unchanged.
    return match.hasMatch() ? u"Part "_s + match.captured(1) : part;
}

QString DailyReviewProvider::dueInWords(const QDateTime& due, const QDateTime& now) {
    // The gap is first rounded to whole minutes, and hours and days are rounded from that count.
    // For example, 90 minutes gives round(1.5) = 2 hours, and 2,000 minutes gives round(1.39) = 1
    // day. A past due time, or one under 30 seconds away, rounds to 0 and gives the text for now.
    const qint64 minutes = std::llround(double(now.msecsTo(due)) / 60000.0);
    if (minutes <= 0)
        return u"ตอนนี้"_s;
    if (minutes < 60)
        return u"อีก %1 นาที"_s.arg(minutes);
    if (minutes < 24 * 60)
        return u"อีก %1 ชั่วโมง"_s.arg(std::llround(double(minutes) / 60.0));
    return u"อีก %1 วัน"_s.arg(std::llround(double(minutes) / (24.0 * 60.0)));
}

void DailyReviewProvider::collectSave(const RecordSave& save, const QStringList& blankLabels) {
    // Only saves to the "save" endpoint carry an attempt; any other endpoint adds nothing.
    if (save.endpoint != QLatin1String("save"))
        return;
    const QString userId = save.value(u"id"_s).toString();
    if (userId.isEmpty())
        return;
    const QList<ReviewCard> cards =
        cardsource::fromAttempt(save.value(u"testid"_s).toString(), cardPart(save.value(u"part"_s).toString()),
                                save.value(u"answer"_s).toArray(), save.value(u"score"_s).toArray(), blankLabels);
    // Cards are stored under whatever id the save carries, but the forecast is recounted only when
    // new cards belong to the learner it shows.
    if (addCards(userId, cards) > 0 && userId == m_user)
        recount();
}

int DailyReviewProvider::addCards(const QString& userId, const QList<ReviewCard>& cards) {
    if (cards.isEmpty())
        return 0;
    const std::optional<int> count = m_store->addCards(userId, cards, now());
    // A failed store write logs only the number of cards, never their content, and counts as 0
    // added.
    if (!count)
        logLine(u"review cards: %1 cards could not be kept"_s.arg(cards.size()));
    return count.value_or(0);
}

QCoro::Task<QString> DailyReviewProvider::signedInUser() const {
    std::optional<QString> id;
    if (m_preferences)
        id = co_await m_preferences->read(QString::fromLatin1(prefkey::userId));
    co_return id.value_or(QString());
}

void DailyReviewProvider::setForecast(const DueForecast& forecast) {
    // An unchanged forecast emits nothing, so repeated refreshes do not re-evaluate QML bindings.
    if (forecast == m_forecast)
        return;
    m_forecast = forecast;
    emit forecastChanged();
}

void DailyReviewProvider::recount() {
    setForecast(m_user.isEmpty() ? DueForecast{} : m_store->forecast(m_user, now()));
}

QCoro::Task<int> DailyReviewProvider::refreshForecast() {
    // The preference read suspends; if the provider is destroyed meanwhile, the QPointer turns
    // null and no member is touched.
    const QPointer<DailyReviewProvider> alive(this);
    const QString user = co_await signedInUser();
    if (!alive)
        co_return 0;
    m_user = user;
    recount();
    co_return m_forecast.today;
}

QCoro::Task<QVariantList> DailyReviewProvider::dueNow() {
    const QPointer<DailyReviewProvider> alive(this);
    co_await refreshForecast();
    QVariantList cards;
    if (!alive || m_user.isEmpty())
        co_return cards;
    for (const ScheduledCard& due : m_store->dueCards(m_user, now()))
        cards.append(cardForQml(due.card));
    co_return cards;
}

QCoro::Task<int> DailyReviewProvider::collectFromRecords() {
    const QPointer<DailyReviewProvider> alive(this);
    const QString user = co_await signedInUser();
    // Returns -1 when there is no user, the provider is gone, or a collection is already running.
    // m_collecting keeps two collections from interleaving across the awaits below.
    if (!alive || user.isEmpty() || m_collecting)
        co_return -1;
    m_collecting = true;
    emit collectingChanged();

    // Each source is asked once; one that fails gives nothing and the others still count. The stores are this
    // collection's own, so the screens' lists are left as they are.
    QList<ReviewCard> cards;
    GetAnswerRecord records(m_preferences, m_server);
    for (const QString& part : collectedParts) {
        const QList<FinishQuizModel> finished = co_await records.getQuizAnswerFromCloud(part);
        for (const FinishQuizModel& attempts : finished)
            for (const AnswerRecordModel& attempt : attempts.data.timestamp)
                cards += cardsource::fromAttempt(attempts.id, cardPart(part), attempt.lisofanswer, attempt.lisofscore);
    }
    FavAnswerProvider starred(m_preferences, m_server);
    for (const QString& part : collectedParts) {
        const QList<FavAnswerModel> groups = co_await starred.getAllFavAnswers(part);
        for (const FavAnswerModel& group : groups) {
            QStringList titles;
            for (const FavAnswerItem& item : group.data.favAnswer)
                titles.append(item.questionTitle);
            cards += cardsource::fromStarred(group.docid.value_or(QString()), cardPart(part), titles);
        }
    }
    VocabMeaningProvider vocabulary(m_preferences, m_webApiBaseUrl);
    QStringList words;
    for (const VocabList& saved : co_await vocabulary.getSaveWord())
        words.append(saved.word);
    cards += cardsource::fromSavedWords(words);

    // Every source is awaited before anything is stored, so all the cards go in through one
    // addCards call. If the provider died during the awaits, nothing is stored.
    if (!alive)
        co_return -1;
    const int added = addCards(user, cards);
    m_collecting = false;
    emit collectingChanged();
    m_user = user;
    recount();
    co_return added;
}

QVariantMap DailyReviewProvider::gradeCard(const QString& key, int grade) {
    // Grades outside 1 to 4, and calls made before any user is known, fail without touching the
    // store.
    if (m_user.isEmpty() || grade < int(Grade::again) || grade > int(Grade::easy))
        return {{u"ok"_s, false}};
    const QDateTime at = now();
    const std::optional<CardSchedule> schedule = m_store->grade(m_user, key, Grade(grade), at);
    if (!schedule)
        return {{u"ok"_s, false}};
    recount();
    return {{u"ok"_s, true},
            {u"dueText"_s, dueInWords(schedule->due, at)},
            {u"due"_s, schedule->due.toLocalTime().toString(Qt::ISODate)}};
}

QVariantMap DailyReviewProvider::upcoming() const {
    const QDateTime at = now();
    const UpcomingCards later = m_user.isEmpty() ? UpcomingCards{} : m_store->upcoming(m_user, at);
    QString text;
    if (later.next.isValid()) {
        const QString when = dueInWords(later.next, at);
        // The text depends on how many cards remain later today: with none it gives only when the
        // next card is due, with one it names that card, and with more it gives the count and when
        // the first is due.
        if (later.laterToday == 0)
            text = u"การ์ดใบถัดไปจะถึงกำหนด"_s + when;
        else if (later.laterToday == 1)
            text = u"วันนี้ยังเหลืออีก 1 ใบ จะถึงกำหนด"_s + when;
        else
            text = u"วันนี้ยังเหลืออีก %1 ใบ ใบแรกจะถึงกำหนด"_s.arg(later.laterToday) + when;
    }
    return {{u"laterToday"_s, later.laterToday}, {u"text"_s, text}};
}

void DailyReviewProvider::setUpCard(Attempt* attempt, const QVariantMap& card) {
    if (!attempt)
        return;
    const QString section = sectionNameOf(card.value(u"part"_s).toString());
    attempt->clearUserAnswer();
    attempt->setActionType(ActionType::normalQuiz);
    // The card's listening flag chooses the test part. A section starting with "Part" also becomes
    // the selected quiz part, while Reading and Listening clear it.
    attempt->setTestPart(card.value(u"listening"_s).toBool() ? TestPart::listening : TestPart::reading);
    attempt->setSectionName(section);
    attempt->setSelectedQuizPart(section.startsWith(QLatin1String("Part")) ? section : QString());
    attempt->setTestStatus(TestStatus::newTest);
}

void DailyReviewProvider::reveal(Attempt* attempt) {
    if (attempt)
        attempt->setTestStatus(TestStatus::onlySeeAnswer);
}

QCoro::QmlTask DailyReviewProvider::refresh() {
    return refreshForecast();
}

QCoro::QmlTask DailyReviewProvider::openSession() {
    return dueNow();
}

QCoro::QmlTask DailyReviewProvider::collect() {
    return collectFromRecords();
}

QCoro::QmlTask DailyReviewProvider::question(const QVariantMap& card) {
    const QString part = card.value(u"part"_s).toString();
    const QString source = card.value(u"source"_s).toString();
    // Questions of a full test are asked for as a test's, the questions of part quizzes as a quiz's.
    const QString kind = part == QLatin1String("Reading") || part == QLatin1String("Listening") ? u"Test"_s : u"Quiz"_s;
    // The arguments are passed by value into the coroutine lambda, so they outlive this call and
    // nothing is reached through this.
    return [](ServerVariable server, QString section, QString title, QString questionKind,
              QString testId) -> QCoro::Task<QVariantMap> {
        const QList<Questions> questions =
            co_await GetFavAnswerDetail(server).getFavAnswerDetail(section, title, questionKind, testId);
        // An empty result gives ok false; otherwise only the first question returned is used.
        if (questions.isEmpty())
            co_return QVariantMap{{u"ok"_s, false}};
        co_return QVariantMap{{u"ok"_s, true}, {u"question"_s, questionForQml(questions.first())}};
    }(m_server, sectionNameOf(part), card.value(u"label"_s).toString(), kind, source);
}

} // namespace kobalin
