/*
 * Binds the controller to one window, then hands the engine, that window and the registry to
 * runApp.
 */
#include "EngineViewController.h"

#include "shell/AppEntry.h"

#include <QQuickWindow>

namespace kobalin {

EngineViewController::EngineViewController() = default;

void EngineViewController::attachTo(QQuickWindow& window) {
    m_window = &window;
    m_registry.setHostWindow(&window);
}

// Call attachTo first: this dereferences the attached window.
QCoro::Task<QQuickItem*> EngineViewController::run() {
    co_return co_await runApp(m_engine, *m_window, m_registry);
}

} // namespace kobalin
