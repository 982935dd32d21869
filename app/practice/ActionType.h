// The kind of attempt in progress.
#pragma once

#include <QObject>

namespace kobalin::actiontype {
Q_NAMESPACE

enum class ActionType {
    notSelect,    // nothing yet
    test,         // a full practice test
    normalQuiz,   // a part quiz
    quizFromTest, // a quiz built from a test's questions
};
Q_ENUM_NS(ActionType)

} // namespace kobalin::actiontype

namespace kobalin {
using actiontype::ActionType;
} // namespace kobalin
