/*
 * Builds the main service's base from the build setting and derives the pairing socket's address
 * from it by swapping the scheme.
 */
#include "core/ServerVariable.h"

#include "KobalinSettings.h"

namespace kobalin {

ServerVariable ServerVariable::fromSettings() {
    return ServerVariable{QString::fromUtf8(settings::mainBaseUrl)};
}

QUrl pairingSocketUrl(const QString& mainBaseUrl) {
    QUrl url(mainBaseUrl);
    // Lower-cased so that "HTTPS" also maps to wss.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        url.setScheme(QStringLiteral("wss"));
    else if (scheme == QLatin1String("http"))
        url.setScheme(QStringLiteral("ws"));
    else
        return QUrl();
    return url;
}

} // namespace kobalin
