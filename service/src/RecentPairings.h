// The learners the pairing relay has delivered to a desktop, and when. A session is issued only to a learner
// delivered in the last five minutes: a desktop signs in right after the phone has paired it, so knowing a
// learner's id is not enough to sign in as that learner.
#pragma once

#include <QHash>
#include <QString>

#include <chrono>

namespace kobalin::service {

class RecentPairings {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::minutes window{5};

    void delivered(const QString& userId, Clock::time_point at = Clock::now());
    bool deliveredRecently(const QString& userId, Clock::time_point now = Clock::now()) const;

private:
    QHash<QString, Clock::time_point> m_lastDelivery; // deliveries older than the window are dropped
};

} // namespace kobalin::service
