/*
 * Encodes a text into a module grid with the qrcodegen library and paints that grid into an image.
 * A failure leaves an empty grid that renders as a blank transparent image.
 */
#include "session/QrModules.h"

#include "core/Log.h"

#include <QPainter>

#include <qrcodegen/qrcodegen.hpp>

#include <cmath>

namespace kobalin {

QrModules QrModules::encode(const QString& text) {
    QrModules modules;
    try {
        const QByteArray utf8 = text.toUtf8();
        // makeSegments picks the segment modes for the UTF-8 bytes; the mask argument -1 below
        // lets the library choose the mask pattern.
        const std::vector<qrcodegen::QrSegment> segments = qrcodegen::QrSegment::makeSegments(utf8.constData());
        // boostEcl off: the level stays L even where a higher one would fit in the same version.
        const qrcodegen::QrCode code =
            qrcodegen::QrCode::encodeSegments(segments, qrcodegen::QrCode::Ecc::LOW, qrcodegen::QrCode::MIN_VERSION,
                                              qrcodegen::QrCode::MAX_VERSION, -1, false);
        modules.version = code.getVersion();
        modules.size = code.getSize();
        // The library's levels LOW, MEDIUM, QUARTILE and HIGH index "LMQH" in that order; with
        // boostEcl off the result here is 'L'.
        modules.eccLevel = QChar(u"LMQH"[static_cast<int>(code.getErrorCorrectionLevel())]);
        // Modules are stored row by row, so isDark(x, y) reads index y * size + x.
        modules.dark.reserve(modules.size * modules.size);
        for (int y = 0; y < modules.size; ++y)
            for (int x = 0; x < modules.size; ++x)
                modules.dark.append(code.getModule(x, y));
    } catch (const std::exception& failure) {
        // A text too long for the largest version throws. The reset grid then has version 0 and
        // size 0.
        logLine(QStringLiteral("Failed to load QR code: ") + QString::fromUtf8(failure.what()));
        modules = QrModules();
    }
    return modules;
}

QImage QrModules::render(int side) const {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // An empty grid from a failed encode leaves the image fully transparent.
    if (size == 0)
        return image;
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Module edges are rounded to whole pixels from one grid, so neighbours meet without seams or overlaps.
    const auto edge = [&](int index) { return std::round(qreal(index) * side / size); };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (isDark(x, y))
                painter.drawRect(QRectF(QPointF(edge(x), edge(y)), QPointF(edge(x + 1), edge(y + 1))));
    return image;
}

} // namespace kobalin
