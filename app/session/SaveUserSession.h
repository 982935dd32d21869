// Registers the user received by pairing with the main service, which issues the session token.
#pragma once

#include "core/ServerVariable.h"

#include <QCoroTask>
#include <QString>

namespace kobalin {

class PreferenceStore;

class SaveUserSession {
public:
    SaveUserSession(PreferenceStore& store, ServerVariable server) : m_store(store), m_server(std::move(server)) {}

    // POST "/v2/login" with {"id": the stored "userId" as text, "displayName": the stored "userName"}.
    // "success": element 0 of the answered list held a text "sessionToken", now stored under "userSession".
    // "fail": the failure is logged and "userId", "userName" and "userImage" are removed; a "userSession"
    // stored earlier stays. The token itself is never logged.
    QCoro::Task<QString> saveUserSession();

private:
    PreferenceStore& m_store;
    ServerVariable m_server;
};

} // namespace kobalin
