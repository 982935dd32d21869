// Qt Quick Test runner of the shell screens.
#include "QmlTestSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(shell, kobalin::test::QmlTestSetup)
