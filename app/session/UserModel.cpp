/*
 * Loads the three stored user fields from the preference store and writes them out as one loggable
 * line.
 */
#include "session/UserModel.h"

#include "platform/PreferenceStore.h"
#include "session/PreferenceKeys.h"

namespace kobalin {

QCoro::Task<UserModel> UserModel::loadFromPreferences(PreferenceStore& store) {
    UserModel user;
    // The reads run one after another, each awaited before the next starts.
    user.userId = co_await store.read(QString::fromLatin1(prefkey::userId));
    user.userName = co_await store.read(QString::fromLatin1(prefkey::userName));
    user.userImage = co_await store.read(QString::fromLatin1(prefkey::userImage));
    co_return user;
}

QString UserModel::toString() const {
    // Only an absent field prints "null"; a stored empty string stays empty.
    const auto text = [](const std::optional<QString>& field) { return field.value_or(QStringLiteral("null")); };
    return QStringLiteral("UserId: ") + text(userId) + QStringLiteral(", UserName: ") + text(userName) +
           QStringLiteral(", UserImage: ") + text(userImage);
}

} // namespace kobalin
