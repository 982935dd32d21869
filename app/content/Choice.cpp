/*
 * Reads the four choices either from a parsed object, where any object succeeds and missing keys
 * stay undefined, or from the JSON text through JsonPull.
 */
#include "content/Choice.h"

using namespace Qt::StringLiterals;

namespace kobalin {

// Nothing here can fail, so `error` is never written.
std::optional<Choice> Choice::fromJson(const QJsonObject& object, QString* /*error*/) {
    Choice choice;
    choice.A = object.value("A"_L1);
    choice.B = object.value("B"_L1);
    choice.C = object.value("C"_L1);
    choice.D = object.value("D"_L1);
    return choice;
}

std::optional<Choice> Choice::fromJson(JsonPull& json) {
    static constexpr JsonPull::Member<Choice> members[] = {
        {"A", &Choice::A}, {"B", &Choice::B}, {"C", &Choice::C}, {"D", &Choice::D}};
    Choice choice;
    if (!json.readObject(choice, members, [](QByteArrayView) { return false; }))
        return std::nullopt;
    return choice;
}

} // namespace kobalin
