// A minimal AVI (RIFF) writer for Motion-JPEG video without sound: enough for a short course video that
// FFmpeg-based players open, seek and play to the end.
#pragma once

#include <QByteArray>
#include <QList>

namespace kobalin::service {

// frames: JPEG images of width x height, shown at fps frames per second.
QByteArray mjpegAvi(const QList<QByteArray>& frames, int width, int height, int fps);

} // namespace kobalin::service
