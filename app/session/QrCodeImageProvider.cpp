/*
 * Turns an image id back into text and renders that text's QR code as a square at the requested
 * width.
 */
#include "session/QrCodeImageProvider.h"

#include "session/QrModules.h"

namespace kobalin {

namespace {
constexpr int defaultSide = 270;
} // namespace

// Hex of the UTF-8 bytes: "A" becomes "41", which requestImage decodes back to "A".
QString QrCodeImageProvider::idOf(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toHex());
}

QImage QrCodeImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QString text = QString::fromUtf8(QByteArray::fromHex(id.toLatin1()));
    // Only the requested width is used and the image is square, 270 pixels wide when no width is
    // requested; *size reports the size actually drawn.
    const int side = requestedSize.width() > 0 ? requestedSize.width() : defaultSide;
    const QImage image = QrModules::encode(text).render(side);
    if (size)
        *size = image.size();
    return image;
}

} // namespace kobalin
