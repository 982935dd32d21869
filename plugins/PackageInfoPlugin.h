// Application package information. App never calls it; registered so the host's plug-in set is complete.
#pragma once

#include "platform/Plugin.h"

namespace kobalin {

class PackageInfoPlugin final : public Plugin {
public:
    PackageInfoPlugin() : Plugin(QStringLiteral("PackageInfoPlugin")) {}
};

} // namespace kobalin
