// A text encoded as a QR code: error-correction level L (never raised), the smallest version that holds the
// text; drawn as black square modules on a transparent background.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace kobalin {

struct QrModules {
    int version = 0;  // 0 when the text did not fit in any version
    int size = 0;     // modules per side
    QChar eccLevel;   // 'L', 'M', 'Q' or 'H'
    QList<bool> dark; // row by row

    static QrModules encode(const QString& text);
    bool isDark(int x, int y) const { return dark.at(y * size + x); }

    // The modules on a transparent square image `side` pixels wide, with no margin around them.
    QImage render(int side) const;
};

} // namespace kobalin
