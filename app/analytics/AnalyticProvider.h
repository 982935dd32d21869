// Application-wide store of the score analytics figures: averages, converted scores and per-part results over
// every saved Reading and Listening test attempt of the user, and those attempts in time order for the score
// trend and the exported history.
//
// A run (getDataForAnalyticDashBoard) fetches the Reading groups, then the Listening groups, summing each group as it
// is decrypted (SectionTally: no run holds every group at once), and recomputes every field at once when it
// completes; a run that fails leaves the store as it was. A section whose fetch yields no
// group keeps its averages, score and part averages from the run before (0 before the first run) while its
// counts, part sums and attempts are emptied. No run announces a change; each field notifies its own property.
//
// The Analytics tab opens the store (open()): a run, then, while the tab is there, a run of one section each time
// the service confirms a saved test of it (PendingSaves::confirmed), with the other section's groups of the last
// run (its sums, not its groups). Only the latest run counts: the answer of a run that a later one replaced changes
// nothing.
#pragma once

#include "analytics/AttemptHistory.h"
#include "analytics/SectionTally.h"
#include "content/FinishQuizModel.h"
#include "core/ServerVariable.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PendingSaves;
class PreferenceStore;
struct RecordSave;

class AnalyticProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // One entry per test record of the section: its number of correct answers.
    Q_PROPERTY(QList<int> readingCorrectCounts READ readingCorrectCounts NOTIFY readingCorrectCountsChanged)
    Q_PROPERTY(QList<int> listeningCorrectCounts READ listeningCorrectCounts NOTIFY listeningCorrectCountsChanged)
    // Rounded means of the counts, and the section scores converted from them.
    Q_PROPERTY(int readingAverageCorrect READ readingAverageCorrect NOTIFY readingAverageCorrectChanged)
    Q_PROPERTY(int listeningAverageCorrect READ listeningAverageCorrect NOTIFY listeningAverageCorrectChanged)
    Q_PROPERTY(int readingScore READ readingScore NOTIFY readingScoreChanged)
    Q_PROPERTY(int listeningScore READ listeningScore NOTIFY listeningScoreChanged)
    // Parts 1-7: the rounded mean of each part's correct answers per record.
    Q_PROPERTY(QList<int> partAverages READ partAverages NOTIFY partAveragesChanged)
    // The dated attempts of the last run, oldest first: [{section, time (ms since the epoch), when, testId,
    // correct, score}].
    Q_PROPERTY(QVariantList trendPoints READ trendPoints NOTIFY attemptsChanged)
    Q_PROPERTY(int attemptCount READ attemptCount NOTIFY attemptsChanged)
    // A run is on its way; the last run ended in an error (its reason, "" once a run completed); a run has ended
    // since the tab was opened.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    explicit AnalyticProvider(PreferenceStore* preferences, ServerVariable server = ServerVariable::fromSettings(),
                              QObject* parent = nullptr);
    static AnalyticProvider* create(QQmlEngine* engine, QJSEngine*);
    // Where the records are fetched from (the build's main service unless a test points it at its own).
    void setServer(ServerVariable server) { m_server = std::move(server); }

    // Fetches every Reading, then every Listening test record of the user and recomputes the store from them.
    // True when the run completed; false when it ends in an error (logged): a group list that is not empty but
    // holds no record, or a score entry without a question number. A score other than 0 or 1 counts 0
    // (answersheet::scoresOf).
    QCoro::Task<bool> getDataForAnalyticDashBoard();
    // The computing half of a run, given the two sections' tallies; false with the reason on an error, the store
    // then unchanged.
    bool recompute(const SectionTally& reading, const SectionTally& listening, QString* error);
    // The same from two group lists.
    bool recompute(const QList<FinishQuizModel>& reading, const QList<FinishQuizModel>& listening, QString* error);

    // The mean of the section's counts as a real number (not a number when there are none).
    double calculateListeningScore() const;
    double calculateReadingScore() const;

    // For QML. The tab `viewer` is built: a run, shown as loading until it ends (loaded turns false first). While
    // `viewer` lives, a confirmed save of a Reading or Listening test runs again for that section alone.
    Q_INVOKABLE void open(QObject* viewer);
    // A run of both sections (the failure state's retry).
    Q_INVOKABLE void reload();
    // Follows the confirmed saves of `pending`.
    void followSaves(PendingSaves* pending);
    // Parts 1-7 as the result cells read them: [{correct (the part's average), total, caption}].
    Q_INVOKABLE QVariantList partResults() const;
    // Where the save dialog starts: the documents folder (or home) and a file name with today's date.
    Q_INVOKABLE QUrl suggestedExportFile() const;
    // Writes every attempt of the last run to the local file `file` as CSV; the failure, or "" on success.
    Q_INVOKABLE QString exportHistory(const QUrl& file) const;

    QList<int> readingCorrectCounts() const { return m_readingCorrectCounts; }
    QList<int> listeningCorrectCounts() const { return m_listeningCorrectCounts; }
    int readingAverageCorrect() const { return m_readingAverageCorrect; }
    int listeningAverageCorrect() const { return m_listeningAverageCorrect; }
    int readingScore() const { return m_readingScore; }
    int listeningScore() const { return m_listeningScore; }
    // Parts 1-7: one entry per record of the part's section, its correct answers in that part.
    QList<QList<int>> partSums() const { return m_partSums; }
    QList<int> partAverages() const { return m_partAverages; }
    // Every attempt of the last run, in time order (undated ones last).
    QList<AttemptEntry> attempts() const { return m_attempts; }
    QVariantList trendPoints() const;
    int attemptCount() const { return static_cast<int>(m_attempts.size()); }
    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    bool loaded() const { return m_loaded; }

signals:
    void readingCorrectCountsChanged();
    void listeningCorrectCountsChanged();
    void readingAverageCorrectChanged();
    void listeningAverageCorrectChanged();
    void readingScoreChanged();
    void listeningScoreChanged();
    void partAveragesChanged();
    void attemptsChanged();
    void loadingChanged();
    void errorChanged();
    void loadedChanged();

private:
    static constexpr qsizetype partCount = 7;
    enum class Sections { both, reading, listening };

    // Fetches `sections` (both when a run has not completed yet) and recomputes with the other section's groups of
    // the last completed run. True when this run completed and was not replaced by a later one.
    QCoro::Task<bool> run(Sections sections);
    void testSaved(const RecordSave& save);
    void setLoading(bool value);
    void setError(const QString& value);
    void setLoaded(bool value);

    void setReadingCorrectCounts(const QList<int>& value);
    void setListeningCorrectCounts(const QList<int>& value);
    void setReadingAverageCorrect(int value);
    void setListeningAverageCorrect(int value);
    void setReadingScore(int value);
    void setListeningScore(int value);
    void setPartAverages(const QList<int>& value);
    void setAttempts(const QList<AttemptEntry>& value);

    PreferenceStore* m_preferences;
    ServerVariable m_server;
    QList<int> m_readingCorrectCounts;
    QList<int> m_listeningCorrectCounts;
    int m_readingAverageCorrect = 0;
    int m_listeningAverageCorrect = 0;
    int m_readingScore = 0;
    int m_listeningScore = 0;
    QList<QList<int>> m_partSums = QList<QList<int>>(partCount);
    QList<int> m_partAverages = QList<int>(partCount, 0);
    QList<AttemptEntry> m_attempts;
    // The sums of the last completed run, by section.
    std::optional<SectionTally> m_readingTally;
    std::optional<SectionTally> m_listeningTally;
    quint64 m_latestRun = 0; // the run whose answer is taken; earlier ones are dropped
    bool m_loading = false;
    QString m_error;
    bool m_loaded = false;
    QPointer<QObject> m_viewer;
};

} // namespace kobalin
