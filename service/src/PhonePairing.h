// The phone side of pairing, for the demo and the tests: `kobalin-reference-service pair <code>` connects to the
// running service's relay and sends a user to the room of that code. `sign-in <user id>` plays both sides, as
// scripts and tests need a session: it creates a room, sends the user into it, receives it as the desktop does and
// signs it in, printing the session token.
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
// Pairs options.userId into a room of its own and signs it in; prints the session token on the standard output.
// Returns the process exit code (0 when the token was printed). options.code is not used.
int runSignIn(const PhonePairingOptions& options);

} // namespace kobalin::service
