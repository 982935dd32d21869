/*
 * Opens http or https links through the LinkLauncher plug-in found in the engine's PluginRegistry;
 * open() from QML starts openLink and does not wait for its result.
 */
#include "core/LinkOpener.h"

#include "core/Log.h"
#include "core/MediaLink.h"
#include "platform/LinkLauncher.h"
#include "platform/PluginRegistry.h"

#include <QQmlEngine>

namespace kobalin {

QCoro::Task<bool> openLink(LinkLauncher* launcher, QString link) {
    // Strict parsing makes a malformed link invalid, so isWebAddress refuses it.
    const QUrl url(link, QUrl::StrictMode);
    bool opened = false;
    // Plain statements rather than one condition: g++ 12 mis-evaluates co_await inside || chains.
    if (launcher && isWebAddress(url)) {
        // launch runs only after canLaunch agrees; no launcher, a non-web link or either refusal
        // all end in the "Could not launch" line.
        if (co_await launcher->canLaunch(url))
            opened = co_await launcher->launch(url);
    }
    if (!opened)
        logLine(QLatin1String(logprefix::couldNotLaunch) + link);
    co_return opened;
}

LinkOpener::LinkOpener(PluginRegistry* registry, QObject* parent) : QObject(parent), m_registry(registry) {}

LinkOpener* LinkOpener::create(QQmlEngine* engine, QJSEngine*) {
    return new LinkOpener(PluginRegistry::of(engine));
}

void LinkOpener::open(const QString& link) {
    // The task is started and not awaited; a null registry passes a null launcher, which still
    // logs the failure.
    openLink(m_registry ? m_registry->find<LinkLauncher>() : nullptr, link);
}

} // namespace kobalin
