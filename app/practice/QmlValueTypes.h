// Makes the records that QML reads from the store known to the QML tooling as value types.
#pragma once

#include "content/ActualTestTitleDataModel.h"
#include "practice/TestCache.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace kobalin::qmlvaluetypes {

struct TestCacheForeign {
    Q_GADGET
    QML_FOREIGN(kobalin::TestCache)
    QML_VALUE_TYPE(testCache)
};

struct ActualTestTitleDataModelForeign {
    Q_GADGET
    QML_FOREIGN(kobalin::ActualTestTitleDataModel)
    QML_VALUE_TYPE(actualTestTitleDataModel)
};

} // namespace kobalin::qmlvaluetypes
