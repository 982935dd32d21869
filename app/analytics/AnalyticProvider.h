// Application-wide store of the score analytics figures.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class AnalyticProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
};

} // namespace kobalin
