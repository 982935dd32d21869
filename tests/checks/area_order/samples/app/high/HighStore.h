/*
 * A QML singleton store type and a QML value type, both without members.
 */
#pragma once

#include "low/LowRule.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class HighStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
};

struct HighValue {
    Q_GADGET
    QML_VALUE_TYPE(highValue)
};
