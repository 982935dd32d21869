#include "MainWindow.h"

#include "RegisterGeneratedPlugins.h"

#include <QResizeEvent>

namespace kobalin {

MainWindow::MainWindow(const QRect& contentRect) {
    setGeometry(contentRect);
}

MainWindow::~MainWindow() = default;

void MainWindow::awakeFromInterfaceDescription() {
    m_controller = std::make_unique<EngineViewController>();
    m_steps << QStringLiteral("create view controller");
    const QRect frame = geometry();
    m_steps << QStringLiteral("read frame");
    m_controller->attachTo(*this);
    m_steps << QStringLiteral("set content view controller");
    setGeometry(frame);
    requestUpdate();
    m_steps << QStringLiteral("restore frame");
    RegisterGeneratedPlugins(m_controller->registry());
    m_steps << QStringLiteral("register plug-ins");
    show();
    m_steps << QStringLiteral("platform awake");
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // Window systems without a window manager (and programs calling resize) can ask for any size: refuse one
    // below the minimum by resizing back to it.
    const QSize bounded = event->size().expandedTo(minimumSize());
    if (bounded != event->size()) {
        resize(bounded);
        return;
    }
    QQuickWindow::resizeEvent(event);
}

} // namespace kobalin
