// Application-wide store of the vocabulary quiz in progress.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class VocabQuizProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
};

} // namespace kobalin
