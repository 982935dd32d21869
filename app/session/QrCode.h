// QML face of the QR drawing: QrCode.imageUrl(text) is an image source showing the text as a QR code.
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class QrCode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // Installs the image provider on the engine, once. (No default constructor: Qt 6.4 would prefer it to
    // create().)
    explicit QrCode(QQmlEngine* engine);
    static QrCode* create(QQmlEngine* engine, QJSEngine*);

    // An empty address for an empty text.
    Q_INVOKABLE QUrl imageUrl(const QString& text) const;
};

} // namespace kobalin
