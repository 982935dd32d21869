// Input: a text frame the pairing relay forwards to the desktop, read as UTF-8 (malformed sequences replaced, as
// the socket delivers them).
#include "FuzzSupport.h"
#include "session/PairingMessage.h"

#include <cstdlib>

using namespace kobalin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const PairingMessage message = PairingMessage::read(QString::fromUtf8(fuzz::bytes(data, size)));
    // A message is stored only whole: a rejection always says why.
    if (message.kind == PairingMessage::Kind::Rejected && message.failure.isEmpty())
        std::abort();
    return 0;
}
