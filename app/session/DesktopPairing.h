// The state and rules behind the pairing panel (DesktopLogin.qml): the pairing code and its QR text, the one
// countdown, the pairing connection, renewal, leaving, and the handling of the user relayed by the phone.
#pragma once

#include "core/ServerVariable.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class PreferenceStore;
class RoomMessageSender;
class WebSocketService;

class DesktopPairing : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY remainingSecondsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString qrText READ qrText NOTIFY qrTextChanged)
public:
    static constexpr int countdownSeconds = 60;
    static constexpr int codeLength = 126;

    explicit DesktopPairing(QObject* parent = nullptr);
    ~DesktopPairing() override;

    // Without a QML engine (tests): the preference store, the main service and the pairing socket to use. In
    // QML the store comes from the engine's plug-in registry, the service from the build settings, and the
    // socket address from the service's (pairingSocketUrl).
    void configure(PreferenceStore* store, ServerVariable server, QUrl socketUrl);

    int remainingSeconds() const { return m_remainingSeconds; }
    bool loading() const { return m_loading; }
    QString qrText() const { return m_qrText; }
    WebSocketService* pairingService() const { return m_pairingService; }

    // 126 decimal digits from the system's cryptographically strong random source.
    static QString generateRandomNumber();

    // A new code: QR text, countdown restarted at 60, published, and a pairing connection in its room.
    Q_INVOKABLE void fetchQRCode();
    // The replay button: delete room for the shown code, spinner, then a new code once the old room is gone
    // and the old code's connection closed.
    Q_INVOKABLE void resetTimerAndFetch();
    // "ย้อนกลับ" (Back): delete room for the shown code, then close the pairing connection; returnHome() at once.
    Q_INVOKABLE void leave();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void remainingSecondsChanged();
    void loadingChanged();
    void qrTextChanged();
    // The panel is done: the whole navigation history is to be replaced by a new root on Home.
    void returnHome();

private slots:
    void tick();

private:
    void ensureConfigured();
    void restartCountdown();
    void setLoading(bool loading);
    QString shownCode() const;
    // Takes the pairing connection away from the panel: later messages on it change nothing, and it is
    // closed once `after` (the delete-room message of its code) has finished.
    void retirePairingService(RoomMessageSender* after);
    void onMessage(const QString& message, const QString& code);
    // Stores the three user texts in order, registers, returns home if the panel still exists, and deletes
    // the room. Runs to its end even when the panel goes away meanwhile, so no partial identity is left.
    static QCoro::Task<> signIn(QPointer<DesktopPairing> panel, PreferenceStore* store, ServerVariable server,
                                QUrl socketUrl, QString userId, QString userName, QString userImage, QString code);

    PreferenceStore* m_store = nullptr;
    ServerVariable m_server;
    QUrl m_socketUrl;
    bool m_configured = false;

    int m_remainingSeconds = countdownSeconds;
    bool m_loading = true;
    QString m_qrText;
    QTimer m_countdown{this};
    WebSocketService* m_pairingService = nullptr; // a child while it is the panel's
    bool m_renewing = false;
    bool m_signingIn = false; // a user is being stored and registered; further users are not taken
};

} // namespace kobalin
