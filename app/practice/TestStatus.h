// The state of the attempt shown on the question pages.
#pragma once

#include <QObject>

namespace kobalin::teststatus {
Q_NAMESPACE

enum class TestStatus {
    newTest,       // being taken: a tapped choice is recorded, no answers are shown
    justFinished,  // just submitted: the correct answers show beside the user's choices, which no longer change
    onlySeeAnswer, // an answer key or a past record is read; nothing is submitted
};
Q_ENUM_NS(TestStatus)

} // namespace kobalin::teststatus

namespace kobalin {
using teststatus::TestStatus;
} // namespace kobalin
