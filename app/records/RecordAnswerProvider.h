// Application-wide store of the learner's attempt records and their server calls.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class RecordAnswerProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
};

} // namespace kobalin
