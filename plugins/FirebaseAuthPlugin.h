// Cloud authentication. App never calls it; registered so the host's plug-in set is complete.
#pragma once

#include "platform/Plugin.h"

namespace kobalin {

class FirebaseAuthPlugin final : public Plugin {
public:
    FirebaseAuthPlugin() : Plugin(QStringLiteral("FirebaseAuthPlugin")) {}
};

} // namespace kobalin
