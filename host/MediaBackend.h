// The media backend of the process. Qt's FFmpeg backend plays, seeks and changes speed with or without a sound
// device; the default GStreamer backend cannot seek without one. The host therefore chooses FFmpeg itself, so an
// installed copy started from its menu entry plays like a run from the source tree.
#pragma once

#include <QString>

namespace kobalin {

inline constexpr char mediaBackendVariable[] = "QT_MEDIA_BACKEND";

// Sets QT_MEDIA_BACKEND to "ffmpeg" unless the user has set it to a backend of their own (an empty value counts
// as not set, as Qt reads it). Call before anything plays media. Returns the backend now in force.
QString chooseMediaBackend();

} // namespace kobalin
