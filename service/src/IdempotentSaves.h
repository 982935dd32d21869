// Saves that may reach the service more than once. A client that sends a save again because its answer was lost
// sends the header "Idempotency-Key: <key>" with the same key every time; the first request with a key is served,
// and its answer kept in the database under the learner and the key (in the same transaction as the save itself),
// so every repeat gets that answer again, with "Idempotent-Replayed: true", and stores nothing. A key sent again
// with another request (another path or other members) is refused with 422. Only answers with a 2xx status are
// kept: a refused save changes nothing and is refused again the same way. A request without the header is served
// every time, as before.
#pragma once

#include "ApiRequest.h"

#include <functional>

namespace kobalin::service {

class RecordStore;

class IdempotentSaves {
public:
    explicit IdempotentSaves(RecordStore& store) : m_store(store) {}

    // Runs `save` for the learner `userId` unless the request's key was seen for that learner; throws ApiError(400)
    // for a key that is not 1 to 255 visible ASCII characters or a header given twice, ApiError(422) for a key
    // reused with another request.
    Reply once(const ApiRequest& request, const QString& userId, const std::function<Reply()>& save);

private:
    RecordStore& m_store;
};

} // namespace kobalin::service
