// Making every media file in the background once the service has started, so that a learner seldom waits for
// one: Listening test programmes first (the longest to make, and the first a learner plays), then the quizzes'
// programmes, the other audio, pictures, videos and documents. One thread per processor takes the files in that
// order, so that the programmes of the Listening tests are made side by side; the threads run at the scheduler's
// idle priority, so requests always come first. A request for a file being made waits for it as it would have
// without preparation, and lifts the threads to normal priority until their files in hand are done.
#pragma once

#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace kobalin::service {

class MediaLibrary;

class MediaPreparer {
public:
    explicit MediaPreparer(MediaLibrary& media, int threads = QThread::idealThreadCount());
    // Stops after the files in hand.
    ~MediaPreparer();

    void start();
    int threads() const { return static_cast<int>(m_workers.size()); }

private:
    struct Worker {
        std::unique_ptr<QThread> thread;
        std::atomic<int> threadId{0}; // the Linux thread id of the work, once it runs
    };

    void run(Worker& worker);
    static void setIdle(const Worker& worker, bool idle);
    void liftAll();

    MediaLibrary& m_media;
    QStringList m_keys;               // in the order of making
    std::atomic<qsizetype> m_next{0}; // the next key a thread takes
    std::atomic<int> m_made{0};       // files made so far
    std::atomic<int> m_running{0};    // threads not yet at the end of the list
    std::vector<std::unique_ptr<Worker>> m_workers;
};

} // namespace kobalin::service
