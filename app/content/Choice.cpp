#include "content/Choice.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<Choice> Choice::fromJson(const QJsonObject& object, QString* /*error*/) {
    Choice choice;
    choice.A = object.value("A"_L1);
    choice.B = object.value("B"_L1);
    choice.C = object.value("C"_L1);
    choice.D = object.value("D"_L1);
    return choice;
}

} // namespace kobalin
