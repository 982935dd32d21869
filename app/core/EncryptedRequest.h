// Requests whose answer is an encrypted list: the envelope, or nothing with the line "error " + failure.
#pragma once

#include "core/OrderedJson.h"
#include "core/ServiceClient.h"
#include "crypto/EncryptedEnvelope.h"

#include <QCoroTask>
#include <QUrl>

#include <optional>

namespace kobalin {

QCoro::Task<std::optional<EncryptedEnvelope>> postForEnvelope(QUrl url, OrderedJson fields, RequestOwner owner = {});

} // namespace kobalin
