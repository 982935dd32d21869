// A message relayed to the desktop on the pairing connection. It is read completely before anything is
// stored: either the placeholder "user": "user" (ignored), a user with its three texts, or a rejection.
#pragma once

#include <QString>

namespace kobalin {

struct PairingMessage {
    enum class Kind { Ignored, User, Rejected };

    Kind kind = Kind::Rejected;
    QString failure; // why a message was rejected
    QString userId;
    QString userName;
    QString userImage;

    static PairingMessage read(const QString& text);
};

} // namespace kobalin
