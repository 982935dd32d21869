// The analytics tab at 10, 100, 1,000 and 10,000 saved attempts (half Reading, half Listening, 100 scored questions
// each, spread over a year in 20 tests a section).
//
// BM_BuildAnalytics: the two responses decoded as the service sends them, the dashboard recomputed and the score
// trend laid out (ScoreTrend, the chart's C++ half). Counter heap_MiB: the heap the built analytics keep (in-use
// bytes after, less before).
// BM_ShowTrend: decoded and recomputed, then the score trend chart made in a shown window, up to its first frame.
// Counter rss_MiB: the growth of the resident memory from before the decoding to that frame. Run one size per
// process for whole-process figures (bench/analytics-tab does).
#include "BenchPayload.h"
#include "KobalinSettings.h"
#include "analytics/AnalyticProvider.h"
#include "analytics/ScoreTrend.h"
#include "analytics/SectionTally.h"
#include "core/Log.h"
#include "crypto/Decoders.h"
#include "crypto/EncryptedEnvelope.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

using namespace kobalin;
using namespace Qt::StringLiterals;

namespace {

constexpr int testsPerSection = 20;

QJsonObject record(int attempt, qint64 savedAt, bool listening) {
    QJsonArray answers;
    QJsonArray scores;
    for (int n = 1; n <= 100; ++n) {
        const QString title = u"Question %1"_s.arg(n);
        answers.append(QJsonObject{{u"title"_s, title}, {u"choiceIndex"_s, (n + attempt) % 4}});
        scores.append(QJsonObject{{u"title"_s, title}, {u"score"_s, (n * 7 + attempt) % 10 < 6 ? 1 : 0}});
    }
    const QJsonObject timeUse =
        listening ? QJsonObject{{u"userOnTime"_s, u""_s}}
                  : QJsonObject{{u"timeUse"_s, u"00:41:07"_s}, {u"userOnTime"_s, u"UserOnTimeReading.yes"_s}};
    return {{u"timeUse"_s, timeUse},
            {u"timestamp"_s, QString::number(savedAt)},
            {u"lisofanswer"_s, answers},
            {u"lisofscore"_s, scores}};
}

// One section's response: `attempts` records in testsPerSection groups, every other day of a year apart.
bench::Payload sectionPayload(int attempts, bool listening) {
    const qint64 start = QDateTime(QDate(2025, 1, 1), QTime(9, 0)).toMSecsSinceEpoch();
    const qint64 step = 365LL * 24 * 3600 * 1000 / std::max(1, attempts);
    QList<QJsonArray> groups(std::min(attempts, testsPerSection));
    for (int i = 0; i < attempts; ++i)
        groups[i % groups.size()].append(record(i, start + i * step + (listening ? 3600000 : 0), listening));
    QList<QByteArray> plaintexts;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const QString id = (listening ? u"LC-Test-%1"_s : u"RC-Test-%1"_s).arg(g + 1, 2, 10, QChar(u'0'));
        plaintexts << QJsonDocument(QJsonObject{{u"id"_s, id}, {u"data"_s, QJsonObject{{u"timestamp"_s, groups[g]}}}})
                          .toJson(QJsonDocument::Compact);
    }
    bench::Payload payload = bench::makePayload(settings::finishedQuizKey, plaintexts);
    payload.items = attempts;
    return payload;
}

struct Responses {
    bench::Payload reading;
    bench::Payload listening;
};

const Responses& responsesFor(int attempts) {
    static std::map<int, Responses> made;
    auto found = made.find(attempts);
    if (found == made.end())
        found = made.emplace(attempts, Responses{sectionPayload(attempts / 2, false),
                                                 sectionPayload(attempts - attempts / 2, true)})
                    .first;
    return found->second;
}

// One section's response summed as the store does it: each group as soon as it is decrypted.
SectionTally tallied(const bench::Payload& payload, bool listening) {
    SectionTally tally(listening);
    EncryptedEnvelope::fromBody(payload.body, nullptr)
        ->forEachDecoded(
            [](QByteArrayView text, const QString& iv) {
                return decryptFinishQuizModel(text, iv, QByteArrayView(settings::finishedQuizKey));
            },
            [&tally](const FinishQuizModel& group) { tally.add(group); });
    return tally;
}

// The chart's plot as the tab lays it out in a 1280-wide window.
const QRectF plotArea(76, 40, 868, 204);

// Decodes both responses and computes the dashboard from them.
void computeDashboard(const Responses& responses, AnalyticProvider& store, benchmark::State& state) {
    QString error;
    if (!store.recompute(tallied(responses.reading, false), tallied(responses.listening, true), &error))
        state.SkipWithError(qPrintable(error));
    if (store.attemptCount() != responses.reading.items + responses.listening.items)
        state.SkipWithError("not every attempt was read");
}

double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

double residentMebibytes() {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

void BM_BuildAnalytics(benchmark::State& state) {
    const Responses& responses = responsesFor(static_cast<int>(state.range(0)));
    double kept = 0;
    for (auto _ : state) {
        const double before = heapInUse();
        AnalyticProvider store(nullptr);
        computeDashboard(responses, store, state);
        ScoreTrend trend; // what the chart computes in C++
        trend.setPoints(store.trendPoints());
        trend.setArea(plotArea);
        kept = heapInUse() - before;
        benchmark::DoNotOptimize(trend.listeningLine());
    }
    state.counters["heap_MiB"] = kept / (1024 * 1024);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildAnalytics)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The window the chart is shown in and its engine, made once a process; the Kobalin module as the application
// loads it.
struct Window {
    QQmlEngine engine;
    QQuickWindow window;
};

Window& window() {
    static Window* made = [] {
        auto* shown = new Window;
        shown->engine.addImportPath(u"qrc:/"_s);
        shown->window.setColor(Qt::white);
        shown->window.resize(1280, 800);
        shown->window.show();
        QEventLoop loop;
        QObject::connect(&shown->window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        loop.exec();
        return shown;
    }();
    return *made;
}

void BM_ShowTrend(benchmark::State& state) {
    const Responses& responses = responsesFor(static_cast<int>(state.range(0)));
    Window& shown = window();
    QQmlComponent component(&shown.engine);
    // KOBALIN_BENCH_CHART names a QML file to show instead of the module's chart (another version of it, to compare).
    const QString chartFile = qEnvironmentVariable("KOBALIN_BENCH_CHART");
    if (chartFile.isEmpty())
        component.setData("import Kobalin\nScoreTrendChart {}", QUrl::fromLocalFile(u"ShowTrend.qml"_s));
    else
        component.loadUrl(QUrl::fromLocalFile(chartFile));
    double grown = 0;
    for (auto _ : state) {
        const double before = residentMebibytes();
        QElapsedTimer clock;
        clock.start();
        AnalyticProvider store(nullptr);
        computeDashboard(responses, store, state);
        std::unique_ptr<QObject> chart(component.createWithInitialProperties(
            {{u"width"_s, 968}, {u"height"_s, 280}, {u"points"_s, store.trendPoints()}}));
        auto* item = qobject_cast<QQuickItem*>(chart.get());
        if (!item) {
            state.SkipWithError(qPrintable(component.errorString()));
            break;
        }
        item->setParentItem(shown.window.contentItem());
        QEventLoop loop;
        QObject::connect(&shown.window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        grown = residentMebibytes() - before;
    }
    state.counters["rss_MiB"] = grown;
}
BENCHMARK(BM_ShowTrend)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setLogSink([](const QString&) {});
    QQuickStyle::setStyle(u"Material"_s);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
