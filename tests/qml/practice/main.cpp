// Qt Quick Test runner of the practice screens.
#include "QmlTestSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(practice, kobalin::test::QmlTestSetup)
