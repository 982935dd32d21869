// Base addresses of the two services. ServerVariable holds the main service's base; request code appends the
// endpoint path to it.
#pragma once

#include <QString>
#include <QUrl>

namespace kobalin {

struct ServerVariable {
    QString mainBaseUrl;

    static ServerVariable fromSettings();
    QUrl endpoint(const QString& path) const { return QUrl(mainBaseUrl + path); }
};

// The pairing socket: the main service's address with https replaced by wss (http by ws, which only the
// loopback reference service uses). Any other scheme gives an invalid address.
QUrl pairingSocketUrl(const QString& mainBaseUrl);

} // namespace kobalin
