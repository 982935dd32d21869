/*
 * Drives the pairing panel. fetchQRCode makes a fresh random code, publishes it as QR JSON text,
 * restarts the countdown and opens a pairing connection in that code's room, whose messages reach
 * onMessage. Renewal and leaving both send a delete-room message for the code recovered from the
 * shown text, and close the old connection only once that message has finished. A relayed user is
 * parsed in full, then handed to the detached signIn coroutine, which stores, registers and
 * returns home. Settings come either from configure() or, lazily, from the build settings and the
 * plug-in registry.
 */
#include "session/DesktopPairing.h"

#include "core/Log.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "session/PairingMessage.h"
#include "session/PreferenceKeys.h"
#include "session/QR.h"
#include "session/RoomMessageSender.h"
#include "session/SaveUserSession.h"
#include "session/WebSocketService.h"

#include <QRandomGenerator>

namespace kobalin {

DesktopPairing::DesktopPairing(QObject* parent) : QObject(parent) {
    // One tick per second: tick lowers m_remainingSeconds by one, so 60 ticks run a full
    // countdown.
    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, &DesktopPairing::tick);
}

DesktopPairing::~DesktopPairing() {
    // The pairing connection closes with the panel: a message sent to it afterwards reaches nobody.
    retirePairingService(nullptr);
}

// Marks the panel as configured, so ensureConfigured keeps these values instead of reading the
// settings.
void DesktopPairing::configure(PreferenceStore* store, ServerVariable server, QUrl socketUrl) {
    m_store = store;
    m_server = std::move(server);
    m_socketUrl = std::move(socketUrl);
    m_configured = true;
}

void DesktopPairing::componentComplete() {
    ensureConfigured();
}

// Runs its body once, from componentComplete in QML or from the first fetchQRCode, and does
// nothing after configure(). A missing store is only logged; onMessage then refuses to store any
// user.
void DesktopPairing::ensureConfigured() {
    if (m_configured)
        return;
    m_configured = true;
    m_server = ServerVariable::fromSettings();
    m_socketUrl = pairingSocketUrl(m_server.mainBaseUrl);
    if (PluginRegistry* registry = PluginRegistry::of(this))
        m_store = registry->find<PreferenceStore>();
    if (!m_store)
        logLine(QStringLiteral("Pairing: no preference store is registered"));
}

// Each of the codeLength (126) characters is drawn on its own by bounded(10), so leading zeros can
// occur and the result always has exactly 126 characters.
QString DesktopPairing::generateRandomNumber() {
    QRandomGenerator* source = QRandomGenerator::system();
    QString digits(codeLength, Qt::Uninitialized);
    for (QChar& digit : digits)
        digit = QChar(u'0' + static_cast<char16_t>(source->bounded(10)));
    return digits;
}

// The new text is published before the old connection is retired, so shownCode already names the
// new code. Loading is cleared even when the socket address is invalid, so the code shows with no
// connection behind it.
void DesktopPairing::fetchQRCode() {
    ensureConfigured();
    const QString code = generateRandomNumber();
    const QString text = QString::fromUtf8(QR{code, true}.toJson());
    restartCountdown();
    setLoading(false);
    m_qrText = text;
    emit qrTextChanged();

    // Any previous connection is closed at once, without waiting for a delete-room message.
    retirePairingService(nullptr);
    if (!m_socketUrl.isValid()) {
        logLine(QStringLiteral("Failed to load QR code: no pairing socket address for the main service ") +
                m_server.mainBaseUrl);
        return;
    }
    // The service is a child of the panel while it is current. The lambda captures the service, so
    // each message carries the code read from the connection it arrived on.
    auto* service = new WebSocketService(m_socketUrl, this);
    m_pairingService = service;
    connect(service, &WebSocketService::messageReceived, this,
            [this, service](const QString& message) { onMessage(message, service->code()); });
    service->connectDesktopApp(code);
}

// m_renewing drops repeated presses until the new code is fetched. When a delete-room message was
// sent, retirePairingService connects the close to its finished signal before prepareNewCode does,
// so the old connection closes before fetchQRCode runs. Without a connection or a readable code,
// the new code comes at once.
void DesktopPairing::resetTimerAndFetch() {
    if (m_renewing)
        return;
    m_renewing = true;
    const QString code = shownCode();
    RoomMessageSender* deleted = (m_pairingService && !code.isEmpty()) ? m_pairingService->deleteRoom(code) : nullptr;
    setLoading(true);
    retirePairingService(deleted);
    const auto prepareNewCode = [this] {
        m_renewing = false;
        fetchQRCode();
    };
    if (deleted)
        connect(deleted, &RoomMessageSender::finished, this, prepareNewCode);
    else
        prepareNewCode();
}

// Unlike renewal, returnHome is emitted without waiting for the delete-room message; the old
// connection still closes only after that message finishes.
void DesktopPairing::leave() {
    m_countdown.stop();
    const QString code = shownCode();
    RoomMessageSender* deleted = (m_pairingService && !code.isEmpty()) ? m_pairingService->deleteRoom(code) : nullptr;
    retirePairingService(deleted);
    emit returnHome();
}

// Stops at zero instead of going negative; nothing here renews the code when it expires.
void DesktopPairing::tick() {
    if (m_remainingSeconds == 0) {
        m_countdown.stop();
        return;
    }
    --m_remainingSeconds;
    emit remainingSecondsChanged();
}

void DesktopPairing::restartCountdown() {
    m_countdown.stop(); // one countdown at a time
    m_remainingSeconds = countdownSeconds;
    emit remainingSecondsChanged();
    m_countdown.start();
}

// Emits loadingChanged only on a real change.
void DesktopPairing::setLoading(bool loading) {
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

// The code is recovered by parsing the published QR text and the parse error is discarded. An
// empty or malformed text gives an empty code, and renewal and leaving then skip the delete-room
// message.
QString DesktopPairing::shownCode() const {
    QString error;
    const std::optional<QR> qr = QR::fromJsonText(m_qrText, &error);
    return qr ? qr->qrcode : QString();
}

// Disconnecting every connection from the service to this panel stops later messages from reaching
// onMessage. Clearing the parent lets the service outlive the panel until disconnectAndDispose
// runs.
void DesktopPairing::retirePairingService(RoomMessageSender* after) {
    WebSocketService* service = m_pairingService;
    m_pairingService = nullptr;
    if (!service)
        return;
    QObject::disconnect(service, nullptr, this, nullptr);
    service->setParent(nullptr);
    const auto close = [service] { service->disconnectAndDispose(); };
    if (after)
        connect(after, &RoomMessageSender::finished, service, close);
    else
        close();
}

// Placeholder messages are dropped silently and malformed ones are only logged. Nothing in this
// class resets m_signingIn, so at most one user is taken per panel.
void DesktopPairing::onMessage(const QString& message, const QString& code) {
    logLine(QStringLiteral("Desktop Received from server: ") + message);
    const PairingMessage parsed = PairingMessage::read(message);
    if (parsed.kind == PairingMessage::Kind::Ignored)
        return;
    if (parsed.kind == PairingMessage::Kind::Rejected) {
        logLine(QStringLiteral("Pairing message rejected: ") + parsed.failure);
        return;
    }
    if (m_signingIn) {
        logLine(QStringLiteral("Pairing message ignored: a sign-in is already in progress"));
        return;
    }
    if (!m_store) {
        logLine(QStringLiteral("Pairing message not stored: no preference store is registered"));
        return;
    }
    m_signingIn = true;
    // The task is not awaited. The panel is passed as a QPointer so the task can tell at its end
    // whether the panel still exists.
    signIn(this, m_store, m_server, m_socketUrl, parsed.userId, parsed.userName, parsed.userImage, code);
}

// Every argument except the raw store pointer is held by value, so the coroutine keeps its own
// copies after the panel is gone.
QCoro::Task<> DesktopPairing::signIn(QPointer<DesktopPairing> panel, PreferenceStore* store, ServerVariable server,
                                     QUrl socketUrl, QString userId, QString userName, QString userImage,
                                     QString code) {
    co_await store->write(QString::fromLatin1(prefkey::userId), userId);
    co_await store->write(QString::fromLatin1(prefkey::userName), userName);
    co_await store->write(QString::fromLatin1(prefkey::userImage), userImage);
    const QString result = co_await SaveUserSession(*store, server).saveUserSession();
    logLine(QStringLiteral("saveUserSession: ") + result);
    if (panel)
        emit panel->returnHome();
    // The room is deleted through a separate sender on the pairing socket, apart from the panel's
    // connection, after the return home.
    RoomMessageSender::send(socketUrl, WebSocketService::deleteRoomMessage(code));
}

} // namespace kobalin
