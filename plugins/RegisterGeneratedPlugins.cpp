/*
 * Builds each platform plug-in and hands it to the registry in a fixed order, and the registry
 * takes ownership through the unique_ptr. Four plug-ins share one MediaModuleLoader through a
 * shared_ptr, so it lives as long as the last of them. The screen and window plug-ins keep a
 * reference to the registry itself.
 */
#include "RegisterGeneratedPlugins.h"

#include "AudioPlayerPlugin.h"
#include "AudioSessionPlugin.h"
#include "DeviceInfoPlugin.h"
#include "FirebaseAuthPlugin.h"
#include "FirebaseCorePlugin.h"
#include "LinkLauncherPlugin.h"
#include "MediaModuleLoader.h"
#include "PackageInfoPlugin.h"
#include "PathProviderPlugin.h"
#include "PreferenceStorePlugin.h"
#include "ScreenInfoPlugin.h"
#include "SignInWithApplePlugin.h"
#include "TextToSpeechPlugin.h"
#include "VideoPlayerPlugin.h"
#include "WakeLockPlugin.h"
#include "WindowManagerPlugin.h"

#include "platform/PluginRegistry.h"

#include <memory>

void RegisterGeneratedPlugins(kobalin::PluginRegistry& registry) {
    using namespace kobalin;
    // The audio, speech and video plug-ins load the media module on first use, through one loader.
    const auto media = std::make_shared<MediaModuleLoader>(MediaModuleLoader::installedFileName());
    registry.registerPlugin(std::make_unique<AudioSessionPlugin>(media));
    registry.registerPlugin(std::make_unique<DeviceInfoPlugin>());
    registry.registerPlugin(std::make_unique<FirebaseAuthPlugin>());
    registry.registerPlugin(std::make_unique<FirebaseCorePlugin>());
    registry.registerPlugin(std::make_unique<TextToSpeechPlugin>(media));
    registry.registerPlugin(std::make_unique<AudioPlayerPlugin>(media));
    registry.registerPlugin(std::make_unique<PackageInfoPlugin>());
    registry.registerPlugin(std::make_unique<PathProviderPlugin>());
    // Holds the registry by reference and reads its host window on each call, not once here.
    registry.registerPlugin(std::make_unique<ScreenInfoPlugin>(registry));
    registry.registerPlugin(std::make_unique<PreferenceStorePlugin>());
    registry.registerPlugin(std::make_unique<SignInWithApplePlugin>());
    registry.registerPlugin(std::make_unique<LinkLauncherPlugin>());
    registry.registerPlugin(std::make_unique<VideoPlayerPlugin>(media));
    registry.registerPlugin(std::make_unique<WakeLockPlugin>());
    // Gets the same registry reference, so each of its calls acts on whatever window the registry
    // holds at that moment.
    registry.registerPlugin(std::make_unique<WindowManagerPlugin>(registry));
}
