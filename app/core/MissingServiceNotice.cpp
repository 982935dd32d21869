/*
 * Keeps one notice per process that a loopback service refused a connection. refused() raises it
 * once per run and records the address, QML reads pending and address, and take() clears pending.
 * m_raised stays set, so the notice never rises again.
 */
#include "core/MissingServiceNotice.h"

#include <QHostAddress>
#include <QQmlEngine>

namespace kobalin {

namespace {

bool loopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    // Any other host is parsed as an IP literal; a name other than localhost gives a null address
    // and is not treated as loopback.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

MissingServiceNotice& MissingServiceNotice::instance() {
    static MissingServiceNotice notice(nullptr);
    return notice;
}

MissingServiceNotice* MissingServiceNotice::create(QQmlEngine*, QJSEngine*) {
    MissingServiceNotice* notice = &instance();
    // The notice is a static instance, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(notice, QJSEngine::CppOwnership);
    return notice;
}

void MissingServiceNotice::refused(const QUrl& url) {
    // Only the first refusal on a loopback host in a run is recorded; later refusals, even after
    // take(), return here.
    if (m_raised || !loopbackHost(url.host())) {
        return;
    }
    m_raised = true;
    m_pending = true;
    QUrl service = url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    // The pairing socket shares the service's address: it is named as the service is.
    if (service.scheme() == QLatin1String("ws"))
        service.setScheme(QStringLiteral("http"));
    else if (service.scheme() == QLatin1String("wss"))
        service.setScheme(QStringLiteral("https"));
    m_address = service.toString();
    emit pendingChanged();
}

void MissingServiceNotice::take() {
    if (m_pending) {
        m_pending = false;
        emit pendingChanged();
    }
}

} // namespace kobalin
