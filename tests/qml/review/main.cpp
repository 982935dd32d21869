// Qt Quick Test runner of the answer review.
#include "QmlTestSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(review, kobalin::test::QmlTestSetup)
