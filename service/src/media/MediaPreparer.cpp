#include "media/MediaPreparer.h"

#include "media/MediaLibrary.h"
#include "media/PreparationOrder.h"

#include <QTextStream>

#include <exception>

#include <sched.h>
#include <unistd.h>

namespace kobalin::service {

MediaPreparer::MediaPreparer(MediaLibrary& media) : m_media(media) {}

MediaPreparer::~MediaPreparer() {
    if (m_thread) {
        m_thread->requestInterruption();
        setIdle(false); // the file in hand is finished sooner
        m_thread->wait();
    }
}

void MediaPreparer::start() {
    m_media.setWaitingListener([this](const QString&) { setIdle(false); });
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->setObjectName(QStringLiteral("media preparation"));
    m_thread->start();
}

void MediaPreparer::setIdle(bool idle) {
    const int threadId = m_threadId.load();
    if (threadId == 0) {
        return;
    }
    const sched_param parameters{};
    // Programs the thread starts (speech, encoding) inherit its policy.
    sched_setscheduler(threadId, idle ? SCHED_IDLE : SCHED_OTHER, &parameters);
}

void MediaPreparer::run() {
    m_threadId.store(static_cast<int>(gettid()));
    const QStringList keys = preparationOrder(m_media.keys());
    int made = 0;
    for (const QString& key : keys) {
        if (QThread::currentThread()->isInterruptionRequested()) {
            return;
        }
        setIdle(true);
        try {
            m_media.materialize(key);
            ++made;
        } catch (const std::exception& error) {
            QTextStream(stderr) << "media preparation: " << error.what() << Qt::endl;
        }
    }
    QTextStream(stdout) << "media prepared: " << made << " of " << keys.size() << " files" << Qt::endl;
}

} // namespace kobalin::service
