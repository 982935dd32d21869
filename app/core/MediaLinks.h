// QML face of the media-link rule (core/MediaLink.h): MediaLinks.checked(link) gives the source a picture may
// load, or an empty text for a link that is refused (logged) or empty.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class MediaLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit MediaLinks(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QString checked(const QString& link) const;
};

} // namespace kobalin
