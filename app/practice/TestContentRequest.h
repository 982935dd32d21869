// What the two test content requests share: the identifier stored under "testId" before the request, and a
// body holding only the identifier.
#pragma once

#include "core/ServerVariable.h"
#include "crypto/EncryptedEnvelope.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace kobalin {

class PreferenceStore;

QCoro::Task<std::optional<EncryptedEnvelope>>
postTestContentRequest(PreferenceStore* preferences, ServerVariable server, QString path, QString testId);

} // namespace kobalin
