// The entry of the media module: the Qt plug-in object QPluginLoader finds in kobalin-media.so.
#include "MediaModule.h"
#include "MultimediaAudioSession.h"
#include "MultimediaVideoPlayer.h"
#include "PlaylistAudioPlayer.h"
#include "SpeechEngine.h"

#include <QObject>

namespace kobalin {

// The IID in the metadata must match the one given to Q_DECLARE_INTERFACE, or the host's
// qobject_cast finds no MediaModule in the loaded instance.
class MediaModulePlugin final : public QObject, public MediaModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KobalinMediaModule_iid)
    Q_INTERFACES(kobalin::MediaModule)
public:
    // Each call builds a new service that the caller owns through the unique_ptr; the plug-in
    // object keeps no reference to it.
    std::unique_ptr<AudioSession> createAudioSession() override { return std::make_unique<MultimediaAudioSession>(); }
    std::unique_ptr<TextToSpeech> createTextToSpeech() override { return std::make_unique<SpeechEngine>(); }
    std::unique_ptr<AudioPlayer> createAudioPlayer() override { return std::make_unique<PlaylistAudioPlayer>(); }
    std::unique_ptr<VideoPlayer> createVideoPlayer() override { return std::make_unique<MultimediaVideoPlayer>(); }
};

} // namespace kobalin

#include "MediaModulePlugin.moc"
