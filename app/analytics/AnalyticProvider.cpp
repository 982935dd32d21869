/*
 * Keeps the analytics figures for QML. A run fetches each section's records through
 * GetAnswerRecord and folds every group into a SectionTally as it arrives. It then hands both
 * tallies to recompute, which publishes counts, averages, converted scores, part averages and the
 * time-ordered attempts through setters that notify only on change. Runs start from open, reload,
 * getDataForAnalyticDashBoard and, once a viewer is set, from confirmed saves in PendingSaves;
 * each run takes a number from m_latestRun and only the newest may publish. The tallies of the
 * last completed run are kept so that a single-section run can reuse the other section.
 */
#include "analytics/AnalyticProvider.h"

#include "analytics/HistoryCsv.h"
#include "core/Log.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "practice/PartBreakdown.h"
#include "records/GetAnswerRecord.h"
#include "records/PendingSaves.h"

#include <QDir>
#include <QLocale>
#include <QQmlEngine>
#include <QStandardPaths>

#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {

// Sums into a long long accumulator, so a long list of counts cannot overflow int before the
// division; {70, 80, 91} gives 241 / 3 = 80.33.
double meanOf(const QList<int>& values) {
    return static_cast<double>(std::accumulate(values.begin(), values.end(), 0LL)) / static_cast<double>(values.size());
}

// Rounded to the nearest whole number, halves away from zero.
int roundedMeanOf(const QList<int>& values) {
    // 80.5 becomes 81 and 80.49 becomes 80.
    return static_cast<int>(std::lround(meanOf(values)));
}

// Builds one section's tally from groups already in hand, so the list overload of recompute sums
// exactly as a run does.
SectionTally tallyOf(const QList<FinishQuizModel>& groups, bool listening) {
    SectionTally tally(listening);
    for (const FinishQuizModel& group : groups)
        tally.add(group);
    return tally;
}

} // namespace

AnalyticProvider::AnalyticProvider(PreferenceStore* preferences, ServerVariable server, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_server(std::move(server)) {}

// QML singleton factory. Preferences come from the engine's plugin registry (null when the engine
// has none). The store follows PendingSaves only when that type is registered under Kobalin 1.0,
// since qmlTypeId gives a negative id otherwise.
AnalyticProvider* AnalyticProvider::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    auto* store = new AnalyticProvider(registry ? registry->find<PreferenceStore>() : nullptr);
    const int pendingType = qmlTypeId("Kobalin", 1, 0, "PendingSaves");
    if (pendingType >= 0)
        store->followSaves(engine->singletonInstance<PendingSaves*>(pendingType));
    return store;
}

void AnalyticProvider::followSaves(PendingSaves* pending) {
    // A null `pending` leaves the store without save-driven runs; open and reload still work.
    if (pending)
        connect(pending, &PendingSaves::confirmed, this, &AnalyticProvider::testSaved);
}

void AnalyticProvider::testSaved(const RecordSave& save) {
    // m_viewer is a QPointer, so it reads null once the tab object is destroyed, and saves then
    // start nothing; only confirmations from the "save" endpoint count.
    if (!m_viewer || save.endpoint != "save"_L1)
        return;
    const QString part = save.value(u"part"_s).toString();
    // The record's "part" picks the one section to fetch again; any other value starts no run.
    if (part == SectionTally::sectionName(false))
        run(Sections::reading);
    else if (part == SectionTally::sectionName(true))
        run(Sections::listening);
}

void AnalyticProvider::open(QObject* viewer) {
    m_viewer = viewer;
    // loaded turns false before the run so the tab shows loading rather than figures from an
    // earlier visit; run sets it true when it finishes.
    setLoaded(false);
    run(Sections::both);
}

void AnalyticProvider::reload() {
    run(Sections::both);
}

QCoro::Task<bool> AnalyticProvider::run(Sections sections) {
    // After each co_await this QPointer reads null if the store was destroyed meanwhile, and the
    // run returns without touching members.
    const QPointer<AnalyticProvider> alive(this);
    // A run started later raises m_latestRun, so at the end this run can tell whether it is still
    // the latest.
    const quint64 thisRun = ++m_latestRun;
    setLoading(true);
    // Works on copies of the last completed tallies: the section not fetched keeps its old sums,
    // and the stored tallies change only if this run succeeds.
    std::optional<SectionTally> reading = m_readingTally;
    std::optional<SectionTally> listening = m_listeningTally;
    // Without an earlier completed run one copy is empty, so a single-section run is widened to
    // both; this guarantees both optionals hold a tally when dereferenced below.
    if (!reading || !listening)
        sections = Sections::both;
    // The requests end with the store. Each group is summed as it is decrypted and then dropped.
    GetAnswerRecord records(m_preferences, m_server);
    // Reading is fetched before Listening.
    const bool readingThenListening[] = {false, true};
    for (const bool listeningSection : readingThenListening) {
        // A Reading-only run skips the Listening pass and a Listening-only run skips the Reading
        // pass; both skips neither.
        if (sections == (listeningSection ? Sections::reading : Sections::listening))
            continue;
        std::optional<SectionTally>& section = listeningSection ? listening : reading;
        // emplace replaces the copied tally with an empty one for this section; the pointer stays
        // valid across the await because the optional lives in the coroutine frame.
        SectionTally* tally = &section.emplace(listeningSection);
        co_await records.eachQuizAnswerFromCloud(
            SectionTally::sectionName(listeningSection), [tally](const FinishQuizModel& group) { tally->add(group); },
            RequestOwner(this));
        if (!alive)
            co_return false;
    }
    // A later run has started: these results are dropped, and clearing loading is left to that
    // run.
    if (thisRun != m_latestRun)
        co_return false;
    // loaded becomes true whether recompute then succeeds or fails, so the tab leaves its loading
    // state either way.
    setLoading(false);
    setLoaded(true);
    QString error;
    // On failure the stored tallies are not replaced, so the next single-section run still reuses
    // the last good sums.
    if (!recompute(*reading, *listening, &error)) {
        logLine(QLatin1String(logprefix::mainService) + u"No Record Data: "_s + error);
        setError(error);
        co_return false;
    }
    // Only a successful run becomes the base for later single-section runs.
    m_readingTally = std::move(reading);
    m_listeningTally = std::move(listening);
    // A success clears any earlier error.
    setError(QString());
    co_return true;
}

QCoro::Task<bool> AnalyticProvider::getDataForAnalyticDashBoard() {
    // False also when a later run replaced this one or the store was destroyed while fetching.
    const bool completed = co_await run(Sections::both);
    co_return completed;
}

bool AnalyticProvider::recompute(const QList<FinishQuizModel>& reading, const QList<FinishQuizModel>& listening,
                                 QString* error) {
    return recompute(tallyOf(reading, false), tallyOf(listening, true), error);
}

bool AnalyticProvider::recompute(const SectionTally& reading, const SectionTally& listening, QString* error) {
    // Both tallies are checked before anything is set, so an error in either leaves every
    // published field unchanged; Reading's error is reported first.
    for (const SectionTally* tally : {&reading, &listening}) {
        if (const QString failure = tally->error(); !failure.isEmpty()) {
            *error = failure;
            return false;
        }
    }
    setReadingCorrectCounts(reading.counts());
    setListeningCorrectCounts(listening.counts());
    // Listening's parts come first so the indices match partResults, which lists the Listening
    // parts before the Reading ones.
    m_partSums = listening.partSums() + reading.partSums(); // parts 1-4, then 5-7
    // The split point: indices below it belong to Listening, the rest up to partCount to Reading.
    const qsizetype listeningParts = listening.partSums().size();
    // Starts from the published averages so that a section without groups keeps its part averages
    // from the run before.
    QList<int> averages = m_partAverages;
    if (listening.hasGroups()) {
        // The mean of the counts just published, rounded to a whole number for the score
        // conversion: counts {80, 85} give 82.5, which becomes 83.
        setListeningAverageCorrect(static_cast<int>(std::lround(calculateListeningScore())));
        setListeningScore(SectionTally::convertedScore(m_listeningAverageCorrect, true));
        for (qsizetype part = 0; part < listeningParts; ++part)
            averages[part] = roundedMeanOf(m_partSums.at(part));
    }
    if (reading.hasGroups()) {
        setReadingAverageCorrect(static_cast<int>(std::lround(calculateReadingScore())));
        setReadingScore(SectionTally::convertedScore(m_readingAverageCorrect, false));
        for (qsizetype part = listeningParts; part < partCount; ++part)
            averages[part] = roundedMeanOf(m_partSums.at(part));
    }
    setPartAverages(averages);
    // Both sections' attempts are merged, then ordered by saved time: dated ones oldest first,
    // undated ones last.
    setAttempts(history::inTimeOrder(reading.attempts() + listening.attempts()));
    return true;
}

double AnalyticProvider::calculateListeningScore() const {
    // Empty counts give NaN, since meanOf divides by the size.
    return meanOf(m_listeningCorrectCounts);
}

double AnalyticProvider::calculateReadingScore() const {
    return meanOf(m_readingCorrectCounts);
}

QVariantList AnalyticProvider::partResults() const {
    // Listening parts first, then Reading, in the same order as m_partAverages; each part's
    // correct field is replaced by its published average.
    const QList<PartResult> parts = partBreakdown({}, true) + partBreakdown({}, false);
    QVariantList results;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        PartResult part = parts.at(i);
        part.correct = m_partAverages.at(i);
        results.append(part.forQml());
    }
    return results;
}

QUrl AnalyticProvider::suggestedExportFile() const {
    // Falls back to the home folder when the platform reports no documents folder or that folder
    // does not exist.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // Today's date in ISO form (year-month-day), so exports from different days sort by name.
    const QString name = u"kobalin-history-%1.csv"_s.arg(QDate::currentDate().toString(Qt::ISODate));
    return QUrl::fromLocalFile(QDir(folder).filePath(name));
}

QString AnalyticProvider::exportHistory(const QUrl& file) const {
    // Only local files are written; any other URL returns an error text.
    if (!file.isLocalFile())
        return u"not a local file: "_s + file.toString();
    const QString failure = history::writeHistoryCsv(file.toLocalFile(), m_attempts);
    // The failure is logged and also returned for the dialog to show.
    if (!failure.isEmpty())
        logLine(u"Could not write "_s + file.toLocalFile() + u": "_s + failure);
    return failure;
}

QVariantList AnalyticProvider::trendPoints() const {
    // A fixed English locale keeps the month names in "when" the same whatever the system
    // language.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QVariantList points;
    for (const AttemptEntry& attempt : m_attempts) {
        // Undated attempts have no place on the time axis and are left out; because m_attempts is
        // in time order, the points come oldest first.
        if (!attempt.savedAt)
            continue;
        points.append(QVariantMap{{u"section"_s, attempt.section},
                                  {u"time"_s, static_cast<double>(attempt.savedAt->toMSecsSinceEpoch())},
                                  {u"when"_s, english.toString(*attempt.savedAt, u"d MMM yyyy, HH:mm"_s)},
                                  {u"testId"_s, attempt.testId},
                                  {u"correct"_s, attempt.correct},
                                  {u"score"_s, attempt.score}});
    }
    return points;
}

// Each setter emits only when the value actually changes, so a run that yields the same figures
// notifies no binding.
void AnalyticProvider::setLoading(bool value) {
    if (m_loading == value)
        return;
    m_loading = value;
    emit loadingChanged();
}

void AnalyticProvider::setError(const QString& value) {
    if (m_error == value)
        return;
    m_error = value;
    emit errorChanged();
}

void AnalyticProvider::setLoaded(bool value) {
    if (m_loaded == value)
        return;
    m_loaded = value;
    emit loadedChanged();
}

void AnalyticProvider::setReadingCorrectCounts(const QList<int>& value) {
    if (m_readingCorrectCounts == value)
        return;
    m_readingCorrectCounts = value;
    emit readingCorrectCountsChanged();
}

void AnalyticProvider::setListeningCorrectCounts(const QList<int>& value) {
    if (m_listeningCorrectCounts == value)
        return;
    m_listeningCorrectCounts = value;
    emit listeningCorrectCountsChanged();
}

void AnalyticProvider::setReadingAverageCorrect(int value) {
    if (m_readingAverageCorrect == value)
        return;
    m_readingAverageCorrect = value;
    emit readingAverageCorrectChanged();
}

void AnalyticProvider::setListeningAverageCorrect(int value) {
    if (m_listeningAverageCorrect == value)
        return;
    m_listeningAverageCorrect = value;
    emit listeningAverageCorrectChanged();
}

void AnalyticProvider::setReadingScore(int value) {
    if (m_readingScore == value)
        return;
    m_readingScore = value;
    emit readingScoreChanged();
}

void AnalyticProvider::setListeningScore(int value) {
    if (m_listeningScore == value)
        return;
    m_listeningScore = value;
    emit listeningScoreChanged();
}

void AnalyticProvider::setPartAverages(const QList<int>& value) {
    if (m_partAverages == value)
        return;
    m_partAverages = value;
    emit partAveragesChanged();
}

void AnalyticProvider::setAttempts(const QList<AttemptEntry>& value) {
    if (m_attempts == value)
        return;
    m_attempts = value;
    emit attemptsChanged();
}

} // namespace kobalin
