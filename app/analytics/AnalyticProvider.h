// Application-wide store of the score analytics figures: averages, converted scores and per-part results over
// every saved Reading and Listening test attempt of the user, and those attempts in time order for the score
// trend and the exported history.
//
// A run (getDataForAnalyticDashBoard) fetches the Reading groups, then the Listening groups, and recomputes every
// field at once when it completes; a run that fails leaves the store as it was. A section whose fetch yields no
// group keeps its averages, score and part averages from the run before (0 before the first run) while its
// counts, part sums and attempts are emptied. No run announces a change; each field notifies its own property.
#pragma once

#include "analytics/AttemptHistory.h"
#include "content/FinishQuizModel.h"
#include "core/ServerVariable.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;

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

public:
    explicit AnalyticProvider(PreferenceStore* preferences, ServerVariable server = ServerVariable::fromSettings(),
                              QObject* parent = nullptr);
    static AnalyticProvider* create(QQmlEngine* engine, QJSEngine*);
    // Where the records are fetched from (the build's main service unless a test points it at its own).
    void setServer(ServerVariable server) { m_server = std::move(server); }

    // Fetches every Reading, then every Listening test record of the user and recomputes the store from them.
    // Yields the Reading groups, or nothing when the run ends in an error (logged): a group list that is not
    // empty but holds no record, or a score entry without a question number. A score other than 0 or 1 counts 0
    // (answersheet::scoresOf).
    QCoro::Task<std::optional<QList<FinishQuizModel>>> getDataForAnalyticDashBoard();
    // The computing half of a run, given the two fetched group lists; false with the reason on an error, the
    // store then unchanged.
    bool recompute(const QList<FinishQuizModel>& reading, const QList<FinishQuizModel>& listening, QString* error);

    // The mean of the section's counts as a real number (not a number when there are none).
    double calculateListeningScore() const;
    double calculateReadingScore() const;

    // For QML. A run that resolves to true when it completed, false when it ended in an error.
    Q_INVOKABLE QCoro::QmlTask fetchDashboard();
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

signals:
    void readingCorrectCountsChanged();
    void listeningCorrectCountsChanged();
    void readingAverageCorrectChanged();
    void listeningAverageCorrectChanged();
    void readingScoreChanged();
    void listeningScoreChanged();
    void partAveragesChanged();
    void attemptsChanged();

private:
    static constexpr qsizetype partCount = 7;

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
};

} // namespace kobalin
