// Asks the main service whether a stored session is still valid for a user.
#pragma once

#include "core/ServerVariable.h"
#include "core/ServiceClient.h"

#include <QCoroTask>
#include <QString>

namespace kobalin {

namespace loginresult {
inline constexpr char success[] = "success";
inline constexpr char rejected[] = "Fail";
inline constexpr char timedOut[] = "Fail : Login Time Out Please Login Again / ";
inline constexpr char notSignedIn[] = "Fail : User Not Login";
} // namespace loginresult

class LoginService {
public:
    explicit LoginService(ServerVariable server) : m_server(std::move(server)) {}

    // POST "/v2/admin/get-user-custom" with {"id": userId, "session": session}. The answer's "status" in text
    // form ("null" when absent) containing "Fail" gives "Fail", anything else "success". A failed request or
    // an answer that is not an object gives the time-out text, with the line "error " + failure.
    // The request ends when `owner` goes.
    QCoro::Task<QString> verifySession(QString session, QString userId, RequestOwner owner = {}) const;

    // The text form of a JSON value as the check compares it: texts as they are, absent and null as "null".
    static QString statusText(const QJsonValue& status);

private:
    ServerVariable m_server;
};

} // namespace kobalin
