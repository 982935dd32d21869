// The cloud SDK, initialised once at start-up with the project options and not used further.
#pragma once

#include <QCoroTask>
#include <QString>

namespace kobalin {

struct CloudOptions {
    QString apiKey;
    QString appId;
    QString messagingSenderId;
    QString projectId;
    QString storageBucket;
    QString bundleId;
};

class CloudSdk {
public:
    virtual ~CloudSdk() = default;
    // Empty text on success, otherwise why the options were refused.
    virtual QCoro::Task<QString> initializeApp(CloudOptions options) = 0;
};

} // namespace kobalin
