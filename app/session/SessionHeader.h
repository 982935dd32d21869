// The header that carries the signed-in learner's session on every request about the learner's own data (attempt
// records, saved answers, saved words): "Authorization: Bearer " + the "userSession" preference, read when the
// request is sent. The request bodies stay as they are; a service may ignore the header. The token is never logged.
#pragma once

#include "core/ServiceClient.h"

#include <QCoroTask>

namespace kobalin {

class PreferenceStore;

// The session header, or no header when no session is stored (or there is no preference store).
QCoro::Task<RequestHeaders> sessionHeaders(PreferenceStore* preferences);

} // namespace kobalin
