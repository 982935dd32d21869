// Making every media file in the background once the service has started, so that a learner seldom waits for
// one: Listening test programmes first (the longest to make, and the first a learner plays), then the quizzes'
// programmes, the other audio, pictures, videos and documents. The work runs on one thread at the scheduler's idle
// priority, so requests always come first; a request for a file being made waits for it as it would have without
// preparation, and lifts the thread to normal priority until that file is done.
#pragma once

#include <QThread>

#include <atomic>
#include <memory>

namespace kobalin::service {

class MediaLibrary;

class MediaPreparer {
public:
    explicit MediaPreparer(MediaLibrary& media);
    // Stops after the file in hand.
    ~MediaPreparer();

    void start();

private:
    void run();
    void setIdle(bool idle);

    MediaLibrary& m_media;
    std::unique_ptr<QThread> m_thread;
    std::atomic<int> m_threadId{0}; // the Linux thread id of the work, once it runs
};

} // namespace kobalin::service
