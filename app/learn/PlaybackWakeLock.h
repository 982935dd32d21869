// Keeps the display awake while an episode's video plays: the wake-lock plug-in is enabled when `playing` turns
// true and disabled when it turns false (pause, end) or when the lock goes away with its screen.
#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class WakeLock;

class PlaybackWakeLock : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool playing READ playing WRITE setPlaying NOTIFY playingChanged)
public:
    // QML creates it without a lock and finds the registered one when the component is complete.
    explicit PlaybackWakeLock(QObject* parent = nullptr);
    explicit PlaybackWakeLock(WakeLock* lock, QObject* parent = nullptr);
    ~PlaybackWakeLock() override;

    bool playing() const { return m_playing; }
    void setPlaying(bool playing);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void playingChanged();

private:
    void apply();

    WakeLock* m_lock = nullptr;
    bool m_playing = false;
    bool m_held = false;
};

} // namespace kobalin
