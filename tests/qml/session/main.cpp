// Qt Quick Test runner of the session screens.
#include "QmlTestSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(session, kobalin::test::QmlTestSetup)
