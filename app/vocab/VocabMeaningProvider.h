// Application-wide store of the word being looked up, its meanings and the saved words.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class VocabMeaningProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
};

} // namespace kobalin
