// Registers the host's platform plug-ins with the registry, in this order:
//  1 AudioSessionPlugin      audio session for spoken-audio playback
//  2 DeviceInfoPlugin        device information
//  3 FirebaseAuthPlugin      cloud authentication
//  4 FirebaseCorePlugin      cloud SDK initialisation
//  5 TextToSpeechPlugin      text-to-speech
//  6 AudioPlayerPlugin       audio players
//  7 PackageInfoPlugin       application package information
//  8 PathProviderPlugin      file-system locations
//  9 ScreenInfoPlugin        screen information
// 10 PreferenceStorePlugin   key-value preference store
// 11 SignInWithApplePlugin   Sign in with Apple
// 12 LinkLauncherPlugin      link opener (system browser)
// 13 VideoPlayerPlugin       video player
// 14 WakeLockPlugin          display wake lock
// 15 WindowManagerPlugin     window manager
// The registry's host window is set before this call; the screen and window plug-ins act on it.
#pragma once

namespace kobalin {
class PluginRegistry;
}

void RegisterGeneratedPlugins(kobalin::PluginRegistry& registry);
