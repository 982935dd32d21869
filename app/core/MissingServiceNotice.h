// The one notice of a run that nothing listens where the service should be on this machine: a Kobalin built for
// the reference service (its address on a loopback host) whose request or pairing connection is refused there
// tells the learner that the service is not running and how to start it, once, instead of leaving each screen
// to show its own failure. Refusals elsewhere (a service on another machine) raise nothing here.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class MissingServiceNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // A refusal was met and the notice has not been taken yet.
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)
    // The address that refused, scheme, host and port ("http://127.0.0.1:8787").
    Q_PROPERTY(QString address READ address NOTIFY pendingChanged)

public:
    // A notice of its own (the run's is instance()). Not default-constructible, so that QML takes the run's
    // notice from create().
    explicit MissingServiceNotice(QObject* parent) : QObject(parent) {}

    // The notice of this run, which requests and the pairing socket report to and the window shows.
    static MissingServiceNotice& instance();
    static MissingServiceNotice* create(QQmlEngine*, QJSEngine*);

    // A connection to `url` was refused: on a loopback host, the first time in this run, the notice is pending.
    void refused(const QUrl& url);

    bool pending() const { return m_pending; }
    QString address() const { return m_address; }
    // The notice is shown: it is not pending any more, and no later refusal raises it again in this run.
    Q_INVOKABLE void take();

signals:
    void pendingChanged();

private:
    bool m_pending = false;
    bool m_raised = false;
    QString m_address;
};

} // namespace kobalin
