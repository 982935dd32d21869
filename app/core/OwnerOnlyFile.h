// Files that hold a learner's own data (the preferences, the attempts waiting to be saved) are readable and writable
// by their owner only (mode 0600): created with that mode, never readable by others even for a moment, and narrowed
// to it when an earlier run or another program left them wider.
#pragma once

#include <QByteArray>
#include <QString>

namespace kobalin::owneronly {

// Gives the regular file at `path` mode 0600, creating it empty with that mode when nothing is there. Anything
// else at `path` (a folder, say) is left alone. The failure, or an empty text.
QString restrict(const QString& path);

// Writes `bytes` to `path` with mode 0600 through a temporary file renamed into place, so a failed write leaves an
// existing file unchanged and no new one behind. The failure, or an empty text.
QString write(const QString& path, const QByteArray& bytes);

} // namespace kobalin::owneronly
