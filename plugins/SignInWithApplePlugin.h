// Sign in with Apple. App never calls it; registered so the host's plug-in set is complete.
#pragma once

#include "platform/Plugin.h"

namespace kobalin {

class SignInWithApplePlugin final : public Plugin {
public:
    SignInWithApplePlugin() : Plugin(QStringLiteral("SignInWithApplePlugin")) {}
};

} // namespace kobalin
