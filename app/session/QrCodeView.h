// Draws a text as a QR code: error-correction level L (never raised), the smallest version that holds the
// text, black square modules on a transparent background, scaled to the item's size.
#pragma once

#include <QImage>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

// The module grid of an encoded text.
struct QrModules {
    int version = 0;  // 0 when the text did not fit in any version
    int size = 0;     // modules per side
    QChar eccLevel;   // 'L', 'M', 'Q' or 'H'
    QList<bool> dark; // row by row

    static QrModules encode(const QString& text);
    bool isDark(int x, int y) const { return dark.at(y * size + x); }
};

class QrCodeView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    explicit QrCodeView(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    void paint(QPainter* painter) override;
    // What paint() draws, on a transparent square image `side` pixels wide.
    static QImage render(const QString& text, int side);

signals:
    void textChanged();

private:
    static void draw(QPainter& painter, const QrModules& modules, qreal side);

    QString m_text;
    QrModules m_modules;
};

} // namespace kobalin
