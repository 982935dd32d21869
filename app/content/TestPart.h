// Which section of the TOEIC test is in use.
#pragma once

#include <QObject>

namespace kobalin::testpart {
Q_NAMESPACE

enum class TestPart {
    listening,
    reading,
    notSelect, // nothing chosen yet
};
Q_ENUM_NS(TestPart)

} // namespace kobalin::testpart

namespace kobalin {
using testpart::TestPart;
} // namespace kobalin
