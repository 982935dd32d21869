// Opens the media module (kobalin-media.so) with QPluginLoader the first time one of its services is asked for,
// and keeps it loaded. The host's audio, speech and video plug-ins share one loader. When the module cannot be
// loaded, the loader logs why once and hands out players that fail at once (state `failed`, error status, the
// reason as their log line), so playback fails visibly instead of crashing; speech is then silent.
#pragma once

#include "MediaModule.h"

#include <QString>

#include <memory>

namespace kobalin {

class MediaModuleLoader {
public:
    explicit MediaModuleLoader(QString fileName);

    // <directory of the program>/../lib/kobalin/kobalin-media.so: the package's place, and the build tree's.
    static QString installedFileName();

    // The module, loaded on the first call; nullptr when it cannot be loaded.
    MediaModule* module();
    // Why the module could not be loaded; empty while it loads or has not been asked for.
    const QString& failure() const { return m_failure; }

    std::unique_ptr<AudioPlayer> createAudioPlayer();
    std::unique_ptr<VideoPlayer> createVideoPlayer();

private:
    QString m_fileName;
    bool m_tried = false;
    MediaModule* m_module = nullptr;
    QString m_failure;
};

} // namespace kobalin
