// Makes the attempt enumerations, declared in KobalinCore without QML, available to QML. QML reaches a C++ enum
// value through its type name only when the value starts with an upper-case letter; these values are lower camel
// case, so QML names them through the scoped enum: TestPart.TestPart.listening, TestStatus.TestStatus.newTest,
// ActionType.ActionType.quizFromTest, UserOnTimeReading.UserOnTimeReading.notTimer.
#pragma once

#include "content/TestPart.h"
#include "practice/ActionType.h"
#include "practice/TestStatus.h"
#include "practice/UserOnTimeReading.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kobalin::qmlenums {

namespace TestPartForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(kobalin::testpart)
QML_NAMED_ELEMENT(TestPart)
} // namespace TestPartForeign

namespace TestStatusForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(kobalin::teststatus)
QML_NAMED_ELEMENT(TestStatus)
} // namespace TestStatusForeign

namespace ActionTypeForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(kobalin::actiontype)
QML_NAMED_ELEMENT(ActionType)
} // namespace ActionTypeForeign

namespace UserOnTimeReadingForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(kobalin::userontimereading)
QML_NAMED_ELEMENT(UserOnTimeReading)
} // namespace UserOnTimeReadingForeign

} // namespace kobalin::qmlenums
