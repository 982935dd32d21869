// The phone side of pairing, for the demo and the tests: `kobalin-reference-service pair <code>` connects to the
// running service's relay and sends a user to the room of that code.
#pragma once

#include <QString>

namespace kobalin::service {

struct PhonePairingOptions {
    QString code;
    quint16 port = 0;
    QString userId, userName, userImage;
};

// Runs the event loop until the relay answers; returns the process exit code (0 when a desktop got the user).
int runPhonePairing(const PhonePairingOptions& options);

} // namespace kobalin::service
