// The signed-in user as stored locally.
#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace kobalin {

class PreferenceStore;

struct UserModel {
    std::optional<QString> userId;
    std::optional<QString> userName;
    std::optional<QString> userImage;

    // Reads "userId", "userName" and "userImage"; absent keys give absent fields.
    static QCoro::Task<UserModel> loadFromPreferences(PreferenceStore& store);

    // "UserId: …, UserName: …, UserImage: …", an absent field written as "null".
    QString toString() const;
};

} // namespace kobalin
