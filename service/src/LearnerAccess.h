// Who may reach a learner's records (attempts, saved answers, saved words): a request whose header
// "Authorization: Bearer <session token>" holds a session of that learner. With open access a request without
// the header is served too, as before sessions were checked; a header that is there is always checked.
#pragma once

#include "ApiRequest.h"

namespace kobalin::service {

class RecordStore;

class LearnerAccess {
public:
    LearnerAccess(const RecordStore& store, bool openAccess);

    // Throws ApiError(401) unless `request` may reach the records of `userId`.
    void require(const ApiRequest& request, const QString& userId) const;
    bool openAccess() const { return m_openAccess; }

private:
    const RecordStore& m_store;
    bool m_openAccess;
};

} // namespace kobalin::service
