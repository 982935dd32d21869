/*
 * Installs the QR image provider and builds the image: addresses that request it.
 */
#include "session/QrCode.h"

#include "session/QrCodeImageProvider.h"

#include <QQmlEngine>

namespace kobalin {

// The check by id means a repeated creation never replaces an installed provider; the engine takes
// ownership of the provider it is given.
QrCode::QrCode(QQmlEngine* engine) {
    const QString id = QString::fromLatin1(QrCodeImageProvider::providerId);
    if (engine && !engine->imageProvider(id))
        engine->addImageProvider(id, new QrCodeImageProvider);
}

QrCode* QrCode::create(QQmlEngine* engine, QJSEngine*) {
    return new QrCode(engine);
}

// idOf hex-encodes the text, so any character, including a slash, survives in the address path.
QUrl QrCode::imageUrl(const QString& text) const {
    if (text.isEmpty())
        return QUrl();
    return QUrl(QStringLiteral("image://") + QString::fromLatin1(QrCodeImageProvider::providerId) + QLatin1Char('/') +
                QrCodeImageProvider::idOf(text));
}

} // namespace kobalin
