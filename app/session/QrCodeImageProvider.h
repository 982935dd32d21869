// Serves "image://kobalinqr/<hex of the UTF-8 text>" as the QR code of the text, drawn at the requested size.
#pragma once

#include <QQuickImageProvider>

namespace kobalin {

class QrCodeImageProvider : public QQuickImageProvider {
public:
    static constexpr char providerId[] = "kobalinqr";

    QrCodeImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static QString idOf(const QString& text);
};

} // namespace kobalin
