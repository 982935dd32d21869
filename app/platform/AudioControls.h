// What an audio view shows and chooses, shared by the players built on the audio player plug-in (the Listening
// programme and the answer review's script player): the progress in milliseconds as QML numbers, the five speeds
// and the chosen one. Subclasses name it `kobalin::AudioControls` in full: Qt 6.4's QML type registrar finds a
// base class only by its qualified name, and QML would not see these properties otherwise.
#pragma once

#include "platform/AudioPlayer.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class AudioControls : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double position READ positionMs NOTIFY progressChanged)
    Q_PROPERTY(double bufferedPosition READ bufferedPositionMs NOTIFY progressChanged)
    Q_PROPERTY(double duration READ durationMs NOTIFY progressChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY progressChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY progressChanged)
    Q_PROPERTY(bool completed READ completed NOTIFY progressChanged)
    Q_PROPERTY(QList<double> speeds READ speeds CONSTANT)
    Q_PROPERTY(int speedIndex READ speedIndex NOTIFY speedIndexChanged)

public:
    using QObject::QObject;

    double positionMs() const { return double(m_progress.position); }
    double bufferedPositionMs() const { return double(m_progress.bufferedPosition); }
    double durationMs() const { return double(m_progress.duration); }
    bool loading() const { return m_progress.loading(); }
    bool playing() const { return m_progress.playing(); }
    bool completed() const { return m_progress.completed(); }
    QList<double> speeds() const { return {0.8, 0.9, 1.0, 1.1, 1.2}; }
    int speedIndex() const { return m_speedIndex; }

signals:
    void progressChanged();
    void speedIndexChanged();

protected:
    // Takes a position in the speed list; false, and nothing changes, when it is outside the list.
    bool setSpeedIndex(int index) {
        if (index < 0 || index >= speeds().size())
            return false;
        if (m_speedIndex != index) {
            m_speedIndex = index;
            emit speedIndexChanged();
        }
        return true;
    }

    // The programme cannot be played at all (a link was refused): the controls show it as a failed load.
    void showUnplayable() {
        m_progress.state = AudioProgress::State::failed;
        emit progressChanged();
    }

    AudioProgress m_progress;

private:
    int m_speedIndex = 2;
};

} // namespace kobalin
