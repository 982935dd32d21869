/*
 * Reads the variable back after any write, so a user's own non-empty choice is returned unchanged.
 */
#include "MediaBackend.h"

namespace kobalin {

QString chooseMediaBackend() {
    if (qEnvironmentVariableIsEmpty(mediaBackendVariable))
        qputenv(mediaBackendVariable, "ffmpeg");
    return qEnvironmentVariable(mediaBackendVariable);
}

} // namespace kobalin
