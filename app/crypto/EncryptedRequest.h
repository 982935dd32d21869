// Requests whose answer is an encrypted list: the envelope, or nothing with the line "error " + failure.
#pragma once

#include "core/OrderedJson.h"
#include "core/ServiceClient.h"
#include "crypto/EncryptedEnvelope.h"

#include <QCoroTask>
#include <QUrl>

#include <optional>

namespace kobalin {

// The envelope of an answer, or why there is none.
struct EnvelopeReply {
    std::optional<EncryptedEnvelope> envelope;
    QString failure; // empty when the envelope is there
};

// Posts `fields` (with `headers`) and reads the envelope; a failure is logged as "error " + failure and returned.
QCoro::Task<EnvelopeReply> requestEnvelope(QUrl url, OrderedJson fields, RequestOwner owner = {},
                                           RequestHeaders headers = {});
QCoro::Task<std::optional<EncryptedEnvelope>> postForEnvelope(QUrl url, OrderedJson fields, RequestOwner owner = {},
                                                              RequestHeaders headers = {});

} // namespace kobalin
