/*
 * Makes every registered media file in the background, in the order given by preparationOrder.
 * Each worker thread takes the next index from a shared atomic counter, so each key is made by
 * exactly one worker. While a worker makes a file it runs at SCHED_IDLE priority. When a request
 * has to wait for a file, MediaLibrary's waiting listener lifts every worker back to normal
 * priority. The destructor asks the threads to stop, lifts them and waits for them.
 */
#include "media/MediaPreparer.h"

#include "media/MediaLibrary.h"
#include "media/PreparationOrder.h"

#include <QTextStream>

#include <algorithm>
#include <exception>

#include <sched.h>
#include <unistd.h>

namespace kobalin::service {

// At least one worker is always created, even when the thread count passed in is zero or negative.
MediaPreparer::MediaPreparer(MediaLibrary& media, int threads) : m_media(media) {
    for (int i = 0; i < std::max(1, threads); ++i)
        m_workers.push_back(std::make_unique<Worker>());
}

MediaPreparer::~MediaPreparer() {
    for (const auto& worker : m_workers) {
        if (worker->thread)
            worker->thread->requestInterruption();
    }
    // Interruption is requested before lifting the workers, and they are joined only after that.
    // This way each worker finishes its current file at normal priority and then stops at its next
    // check.
    liftAll(); // the files in hand are finished sooner
    for (const auto& worker : m_workers) {
        if (worker->thread)
            worker->thread->wait();
    }
}

void MediaPreparer::start() {
    m_keys = preparationOrder(m_media.keys());
    // m_running is set before any thread starts, so only the thread that finishes last prints the
    // summary.
    m_running = static_cast<int>(m_workers.size());
    // The listener is installed before the threads start.
    m_media.setWaitingListener([this](const QString&) { liftAll(); });
    for (const auto& worker : m_workers) {
        worker->thread.reset(QThread::create([this, raw = worker.get()] { run(*raw); }));
        worker->thread->setObjectName(QStringLiteral("media preparation"));
        worker->thread->start();
    }
}

void MediaPreparer::setIdle(const Worker& worker, bool idle) {
    // A thread id of 0 means the worker has not recorded its id yet, so there is no thread to
    // change.
    const int threadId = worker.threadId.load();
    if (threadId == 0) {
        return;
    }
    // SCHED_IDLE and SCHED_OTHER both require a scheduling priority of 0, which the zeroed
    // parameters give.
    const sched_param parameters{};
    // Programs the thread starts (speech, encoding) inherit its policy.
    sched_setscheduler(threadId, idle ? SCHED_IDLE : SCHED_OTHER, &parameters);
}

void MediaPreparer::liftAll() {
    for (const auto& worker : m_workers)
        setIdle(*worker, false);
}

void MediaPreparer::run(Worker& worker) {
    // sched_setscheduler needs the kernel thread id. QThread does not provide it, so each worker
    // records it here.
    worker.threadId.store(static_cast<int>(gettid()));
    for (qsizetype index = m_next++; index < m_keys.size(); index = m_next++) {
        if (QThread::currentThread()->isInterruptionRequested()) {
            return;
        }
        // The worker is set back to idle before every file, because a waiting request may have
        // lifted it during the previous one.
        setIdle(worker, true);
        try {
            m_media.materialize(m_keys.at(index));
            ++m_made;
        } catch (const std::exception& error) {
            QTextStream(stderr) << "media preparation: " << error.what() << Qt::endl;
        }
    }
    if (--m_running == 0) {
        QTextStream(stdout) << "media prepared: " << m_made.load() << " of " << m_keys.size() << " files" << Qt::endl;
    }
}

} // namespace kobalin::service
