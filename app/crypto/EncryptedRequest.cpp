#include "crypto/EncryptedRequest.h"

#include "core/Log.h"

namespace kobalin {

QCoro::Task<EnvelopeReply> requestEnvelope(QUrl url, OrderedJson fields, RequestOwner owner, RequestHeaders headers) {
    // The body is read straight into the envelope: its ciphertexts are nearly all of it, and they stay in place.
    const ServiceResponse response = co_await ServiceClient::post(std::move(url), std::move(fields), std::move(owner),
                                                                  std::move(headers), ReplyBody::jsonBytes);
    EnvelopeReply reply;
    reply.failure = response.failure;
    if (response.ok)
        reply.envelope = EncryptedEnvelope::fromBody(response.body, &reply.failure);
    if (!reply.envelope)
        logLine(QLatin1String(logprefix::mainService) + reply.failure);
    co_return reply;
}

QCoro::Task<std::optional<EncryptedEnvelope>> postForEnvelope(QUrl url, OrderedJson fields, RequestOwner owner,
                                                              RequestHeaders headers) {
    EnvelopeReply reply =
        co_await requestEnvelope(std::move(url), std::move(fields), std::move(owner), std::move(headers));
    co_return std::move(reply.envelope);
}

} // namespace kobalin
