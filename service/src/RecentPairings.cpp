/*
 * Keeps each learner's latest delivery time; every new delivery first drops entries older than
 * five minutes, and a check passes only while the stored time is within five minutes of now.
 */
#include "RecentPairings.h"

namespace kobalin::service {

void RecentPairings::delivered(const QString& userId, Clock::time_point at) {
    m_lastDelivery.removeIf([at](const auto& entry) { return at - entry.value() > window; });
    m_lastDelivery.insert(userId, at);
}

bool RecentPairings::deliveredRecently(const QString& userId, Clock::time_point now) const {
    const auto delivery = m_lastDelivery.constFind(userId);
    return delivery != m_lastDelivery.constEnd() && now - *delivery <= window;
}

} // namespace kobalin::service
