// Moves the stall time-out of ServiceClient for the life of this object, so that a test sees a stalled request
// fail in a moment instead of after 30 seconds.
#pragma once

#include "core/ServiceClient.h"

#include <chrono>

namespace kobalin::test {

class StallTimeout {
public:
    explicit StallTimeout(std::chrono::milliseconds timeout) : m_before(ServiceClient::stallTimeoutInForce()) {
        ServiceClient::stallTimeoutInForce() = timeout;
    }
    ~StallTimeout() { ServiceClient::stallTimeoutInForce() = m_before; }
    StallTimeout(const StallTimeout&) = delete;
    StallTimeout& operator=(const StallTimeout&) = delete;

private:
    std::chrono::milliseconds m_before;
};

} // namespace kobalin::test
