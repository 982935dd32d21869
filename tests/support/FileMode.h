// The mode bits of a file, for tests of files that only their owner may read.
#pragma once

#include <QFileDevice>
#include <QFileInfo>
#include <QString>

namespace kobalin::test {

inline constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Owner, group and other bits only (QFileInfo's "User" flags describe the running user, not the file).
inline QFileDevice::Permissions modeOf(const QString& path) {
    return QFileInfo(path).permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

} // namespace kobalin::test
