/*
 * Checks a request's bearer session against the learner it targets. A missing header passes only
 * with open access. Otherwise the token goes to the store's session check, and every outcome other
 * than Valid ends in a 401.
 */
#include "LearnerAccess.h"

#include "RecordStore.h"

namespace kobalin::service {

LearnerAccess::LearnerAccess(const RecordStore& store, bool openAccess) : m_store(store), m_openAccess(openAccess) {}

void LearnerAccess::require(const ApiRequest& request, const QString& userId) const {
    const QByteArray authorization = request.header("Authorization").trimmed();
    if (authorization.isEmpty()) {
        if (m_openAccess) {
            return;
        }
        throw ApiError(401,
                       QStringLiteral("a session is needed: send the header Authorization: Bearer <session token>"));
    }
    constexpr QByteArrayView scheme("bearer ");
    // The scheme is compared in lower case, so "BEARER x" passes, but the token is cut from the
    // header as sent. A bare "Bearer" loses its space to trimmed and is refused here.
    if (!authorization.toLower().startsWith(scheme)) {
        throw ApiError(401, QStringLiteral("the Authorization header must be Bearer <session token>"));
    }
    const QString token = QString::fromLatin1(authorization.mid(scheme.size()).trimmed());
    switch (m_store.checkSession(userId, token)) {
    case SessionCheck::Valid:
        return;
    case SessionCheck::OtherUser:
        throw ApiError(401, QStringLiteral("the session belongs to another learner"));
    case SessionCheck::UnknownSession:
        break;
    }
    throw ApiError(401, QStringLiteral("the session is not known; sign in again"));
}

} // namespace kobalin::service
