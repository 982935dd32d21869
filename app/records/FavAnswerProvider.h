// Application-wide store of the learner's saved answers.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class FavAnswerProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
};

} // namespace kobalin
