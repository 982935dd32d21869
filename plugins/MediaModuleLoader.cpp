#include "MediaModuleLoader.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <QTimer>

#include <utility>

namespace kobalin {

namespace {

// A player standing in for one the missing module would have made: each request fails at once, with the reason.
class UnavailableAudioPlayer final : public AudioPlayer {
public:
    explicit UnavailableAudioPlayer(QString reason) : m_reason(std::move(reason)) {}

    void setSources(const QList<QUrl>&) override { fail(); }
    void play() override { fail(); }
    // Pause, seek and speed do nothing because there is no playback to change; only setSources and
    // play report the failure.
    void pause() override {}
    void seek(qint64) override {}
    void setSpeed(double) override {}
    AudioProgress progress() const override { return m_progress; }

private:
    void fail() {
        // Reported after the caller's call returns, as a real player reports a failed load.
        QTimer::singleShot(0, this, [this] {
            // The state is set before the signals, so a handler of failed that reads progress()
            // already sees failed.
            m_progress.state = AudioProgress::State::failed;
            emit failed(m_reason);
            emit progressChanged(m_progress);
        });
    }

    QString m_reason;
    AudioProgress m_progress;
};

class UnavailableVideoPlayer final : public VideoPlayer {
public:
    explicit UnavailableVideoPlayer(QString reason) : m_reason(std::move(reason)) {}

    void setSource(const QUrl& source) override {
        // An empty source only clears the player, so it raises no failure.
        if (!source.isEmpty())
            fail();
    }
    void setVideoOutput(QObject* output) override { m_output = output; }
    QObject* videoOutput() const override { return m_output; }
    void play() override { fail(); }
    void pause() override {}
    void stop() override {}
    void setPosition(qint64) override {}
    qint64 position() const override { return 0; }
    qint64 duration() const override { return 0; }
    bool seekable() const override { return false; }
    VideoStatus status() const override { return m_status; }

private:
    void fail() {
        QTimer::singleShot(0, this, [this] {
            m_status = {VideoStatus::Media::invalid, false, true};
            emit failed(m_reason);
            emit statusChanged();
        });
    }

    QString m_reason;
    QObject* m_output = nullptr;
    VideoStatus m_status;
};

} // namespace

MediaModuleLoader::MediaModuleLoader(QString fileName) : m_fileName(std::move(fileName)) {}

QString MediaModuleLoader::installedFileName() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/kobalin/kobalin-media.so");
}

MediaModule* MediaModuleLoader::module() {
    // m_tried, not m_module, guards the attempt: after a failed load, every later call returns
    // nullptr without opening the file again or logging twice.
    if (m_tried)
        return m_module;
    m_tried = true;
    // The loader is let go of without unloading: the module stays for the life of the process.
    QPluginLoader loader(m_fileName);
    // qobject_cast gives nullptr both when the file does not load and when its plug-in object
    // lacks the MediaModule interface, so this one check covers both cases.
    m_module = qobject_cast<MediaModule*>(loader.instance());
    if (!m_module) {
        m_failure = QStringLiteral("The media module could not be loaded, so audio, video and speech do not work: ") +
                    m_fileName + QStringLiteral(": ") + loader.errorString();
        qWarning().noquote() << m_failure;
    }
    return m_module;
}

std::unique_ptr<AudioPlayer> MediaModuleLoader::createAudioPlayer() {
    if (MediaModule* media = module())
        return media->createAudioPlayer();
    // m_failure is filled at this point, because module() has just failed.
    return std::make_unique<UnavailableAudioPlayer>(m_failure);
}

std::unique_ptr<VideoPlayer> MediaModuleLoader::createVideoPlayer() {
    if (MediaModule* media = module())
        return media->createVideoPlayer();
    return std::make_unique<UnavailableVideoPlayer>(m_failure);
}

} // namespace kobalin
