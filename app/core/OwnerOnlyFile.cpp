#include "core/OwnerOnlyFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kobalin::owneronly {

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// The mode bits of a file (the "User" flags of QFileInfo describe the running user instead).
constexpr QFileDevice::Permissions modeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

} // namespace

QString restrict(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        // Created with the narrow mode from the start: there is no moment at which others could open it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
            return file.errorString();
        return {};
    }
    if (!info.isFile())
        return {};
    QFile file(path);
    if ((info.permissions() & modeBits) != ownerOnly && !file.setPermissions(ownerOnly))
        return file.errorString();
    return {};
}

QString write(const QString& path, const QByteArray& bytes) {
    const bool existed = QFileInfo::exists(path);
    // The temporary file takes the mode of the file it replaces, so the target is made narrow first.
    if (const QString failure = restrict(path); !failure.isEmpty())
        return failure;
    QSaveFile file(path);
    QString failure;
    if (!file.open(QIODevice::WriteOnly))
        failure = file.errorString();
    else if (file.write(bytes) != bytes.size())
        failure = file.errorString();
    else if (!file.commit())
        failure = file.errorString();
    if (!failure.isEmpty() && !existed)
        QFile::remove(path); // the empty file restrict() created
    return failure;
}

} // namespace kobalin::owneronly
