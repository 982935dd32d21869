// What the saved-answer requests share: their address, the user as they send it, and reading an answer that is a
// JSON text (such as "success"), which the request conventions alone do not parse, and their log line.
#pragma once

#include "core/ServiceClient.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace kobalin {

class PreferenceStore;

namespace savedanswers {

// "/v2/test-and-quiz/user/fav-answer/" + `endpoint`.
QString path(const char* endpoint);
// The "userId" preference as text, or the text "null" when none is stored.
QCoro::Task<QString> userIdText(PreferenceStore* preferences);
// The request got an answer with a status 200-299 (whatever its body).
bool answered(const ServiceResponse& response);
// The value of a body that is one JSON text; nothing for any other body.
std::optional<QString> jsonText(const QString& body);
// Logs a failure of a saved-answer request: the failure's text alone, as its one line.
void logFailure(const QString& failure);

} // namespace savedanswers

} // namespace kobalin
