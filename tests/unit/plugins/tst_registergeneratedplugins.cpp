// The host's plug-ins: registered in their fixed order, and each service App looks up is found.
#include "RegisterGeneratedPlugins.h"

#include "platform/AudioPlayer.h"
#include "platform/AudioSession.h"
#include "platform/CloudSdk.h"
#include "platform/LinkLauncher.h"
#include "platform/PathProvider.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "platform/ScreenInfo.h"
#include "platform/TextToSpeech.h"
#include "platform/VideoPlayer.h"
#include "platform/WakeLock.h"
#include "platform/WindowManager.h"

#include <QStandardPaths>
#include <QTest>
#include <QWindow>

using namespace kobalin;

class TestRegisterGeneratedPlugins : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void registersTheFifteenPluginsInOrder() {
        PluginRegistry registry;
        QWindow window;
        registry.setHostWindow(&window);
        RegisterGeneratedPlugins(registry);

        const QStringList expected = {
            "AudioSessionPlugin", "DeviceInfoPlugin",      "FirebaseAuthPlugin",    "FirebaseCorePlugin",
            "TextToSpeechPlugin", "AudioPlayerPlugin",     "PackageInfoPlugin",     "PathProviderPlugin",
            "ScreenInfoPlugin",   "PreferenceStorePlugin", "SignInWithApplePlugin", "LinkLauncherPlugin",
            "VideoPlayerPlugin",  "WakeLockPlugin",        "WindowManagerPlugin",
        };
        QCOMPARE(registry.pluginNames(), expected);
    }

    void servesEveryInterfaceAppUses() {
        PluginRegistry registry;
        QWindow window;
        registry.setHostWindow(&window);
        RegisterGeneratedPlugins(registry);

        const auto nameOf = [](auto* service) {
            auto* plugin = dynamic_cast<Plugin*>(service);
            return plugin ? plugin->pluginName() : QString();
        };
        QCOMPARE(nameOf(registry.find<AudioSession>()), QString("AudioSessionPlugin"));
        QCOMPARE(nameOf(registry.find<CloudSdk>()), QString("FirebaseCorePlugin"));
        QCOMPARE(nameOf(registry.find<TextToSpeech>()), QString("TextToSpeechPlugin"));
        QCOMPARE(nameOf(registry.find<AudioPlayerFactory>()), QString("AudioPlayerPlugin"));
        QCOMPARE(nameOf(registry.find<PathProvider>()), QString("PathProviderPlugin"));
        QCOMPARE(nameOf(registry.find<ScreenInfo>()), QString("ScreenInfoPlugin"));
        QCOMPARE(nameOf(registry.find<PreferenceStore>()), QString("PreferenceStorePlugin"));
        QCOMPARE(nameOf(registry.find<LinkLauncher>()), QString("LinkLauncherPlugin"));
        QCOMPARE(nameOf(registry.find<VideoPlayerFactory>()), QString("VideoPlayerPlugin"));
        QCOMPARE(nameOf(registry.find<WakeLock>()), QString("WakeLockPlugin"));
        QCOMPARE(nameOf(registry.find<WindowManager>()), QString("WindowManagerPlugin"));
    }
};

QTEST_MAIN(TestRegisterGeneratedPlugins)
#include "tst_registergeneratedplugins.moc"
