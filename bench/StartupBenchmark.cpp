// Start-up of the real host: from creating the window to its first rendered frame, and the resident memory
// then. Each iteration builds a fresh window, engine and set of plug-ins in the same process, so the first
// iteration is the cold start and the later ones show the warm cost.
#include "FirstFrameProbe.h"
#include "MainWindow.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void windowToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        kobalin::MainWindow window(QRect(0, 0, 1280, 800));
        QEventLoop loop;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        window.awakeFromInterfaceDescription();
        window.viewController()->run();
        loop.exec();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.counters["rss_MiB"] = kobalin::residentMebibytes();
    }
}
BENCHMARK(windowToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true); // preferences of the run go to a throw-away location
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
