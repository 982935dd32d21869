// Qt Quick Test runner of the records screen and the saved answers.
#include "QmlTestSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(records, kobalin::test::QmlTestSetup)
