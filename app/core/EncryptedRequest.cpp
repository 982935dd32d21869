/*
 * Posts the fields and decodes the answer into an EncryptedEnvelope, logging the failure text
 * under the main-service prefix when any step fails.
 */
#include "core/EncryptedRequest.h"

#include "core/Log.h"
#include "core/ServiceClient.h"

namespace kobalin {

QCoro::Task<std::optional<EncryptedEnvelope>> postForEnvelope(QUrl url, OrderedJson fields, RequestOwner owner) {
    const ServiceResponse response = co_await ServiceClient::post(std::move(url), std::move(fields), std::move(owner));
    // Starts as the transport failure; list() and fromJson() are given its address, so the logged
    // text can come from the step that failed.
    QString failure = response.failure;
    if (response.ok) {
        if (auto list = response.list(&failure)) {
            if (auto envelope = EncryptedEnvelope::fromJson(*list, &failure))
                co_return envelope;
        }
    }
    logLine(QLatin1String(logprefix::mainService) + failure);
    co_return std::nullopt;
}

} // namespace kobalin
