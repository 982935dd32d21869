// The one application window. On awaking it installs the engine's view controller as its content, keeps its
// frame, and registers the plug-ins. It never becomes smaller than its minimum size.
#pragma once

#include "EngineViewController.h"

#include <QQuickWindow>
#include <QStringList>

#include <memory>

namespace kobalin {

class MainWindow : public QQuickWindow {
    Q_OBJECT
public:
    explicit MainWindow(const QRect& contentRect);
    ~MainWindow() override;

    // The window set-up, in order; `steps` names each step as it runs.
    void awakeFromInterfaceDescription();
    const QStringList& steps() const { return m_steps; }

    EngineViewController* viewController() const { return m_controller.get(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<EngineViewController> m_controller;
    QStringList m_steps;
};

} // namespace kobalin
