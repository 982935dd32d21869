list(APPEND APP_SOURCES
  platform/Plugin.h platform/PluginRegistry.h platform/PluginRegistry.cpp
  platform/PreferenceStore.h platform/LinkLauncher.h platform/WindowManager.h platform/CloudSdk.h
  platform/AudioSession.h platform/TextToSpeech.h platform/AudioPlayer.h platform/ScreenInfo.h
  platform/VideoPlayer.h platform/WakeLock.h platform/PathProvider.h platform/AudioControls.h
)
