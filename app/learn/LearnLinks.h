// The pages the Learn screens open in the browser: the six study articles of the e-book screen and the course
// page of an episode.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class LearnLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList ebookLabels READ ebookLabels CONSTANT)
    Q_PROPERTY(QString coursePage READ coursePage CONSTANT)
public:
    using QObject::QObject;

    static QStringList ebookLabels();
    // The article of the e-book card at `position`: knowledgeSiteBaseUrl followed by its path, which is kept
    // exactly as written (already percent-encoded); an empty text for a position outside the list.
    Q_INVOKABLE static QString ebookAddress(int position);
    // webSiteBaseUrl + "/course"
    static QString coursePage();
};

} // namespace kobalin
