// Device information. App never calls it; registered so the host's plug-in set is complete.
#pragma once

#include "platform/Plugin.h"

namespace kobalin {

class DeviceInfoPlugin final : public Plugin {
public:
    DeviceInfoPlugin() : Plugin(QStringLiteral("DeviceInfoPlugin")) {}
};

} // namespace kobalin
