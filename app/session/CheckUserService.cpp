/*
 * Answers, for QML, whether someone is signed in. create() builds the QML singleton from the
 * engine's plug-in registry, and store() looks up the preference store on each call, logging when
 * there is none. getUserId reads the user id and the session. It returns notSignedIn for a missing
 * or short id and otherwise hands verification to LoginService. hasUserId only checks that an id
 * is stored. The QML entry points wrap these tasks as QmlTask values.
 */
#include "session/CheckUserService.h"

#include "core/Log.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "session/LoginService.h"
#include "session/PreferenceKeys.h"

#include <QQmlEngine>

namespace kobalin {

namespace {
// Ids shorter than this count as not signed in without contacting the service: "12345" fails,
// while "123456" goes on to verification.
constexpr qsizetype shortestUserId = 6;
} // namespace

CheckUserService::CheckUserService(PluginRegistry* registry, QObject* parent) : QObject(parent), m_registry(registry) {}

CheckUserService* CheckUserService::create(QQmlEngine* engine, QJSEngine*) {
    return new CheckUserService(PluginRegistry::of(engine));
}

PreferenceStore* CheckUserService::store() const {
    PreferenceStore* found = m_registry ? m_registry->find<PreferenceStore>() : nullptr;
    if (!found)
        logLine(QStringLiteral("No preference store is registered; nobody counts as signed in"));
    return found;
}

QCoro::Task<QString> CheckUserService::getUserId(PreferenceStore* store, ServerVariable server, RequestOwner owner) {
    std::optional<QString> userId;
    std::optional<QString> session;
    if (store) {
        userId = co_await store->read(QString::fromLatin1(prefkey::userId));
        // Both values are read only when there is a store. Without one, the id is empty and the
        // check below returns notSignedIn.
        session = co_await store->read(QString::fromLatin1(prefkey::userSession));
    }
    if (!userId || userId->size() < shortestUserId)
        co_return QString::fromLatin1(loginresult::notSignedIn);
    // A missing session is sent as the text "null", whereas a missing id never reaches this call.
    co_return co_await LoginService(std::move(server))
        .verifySession(session.value_or(QStringLiteral("null")), *userId, std::move(owner));
}

QCoro::Task<bool> CheckUserService::hasUserId(PreferenceStore* store) {
    if (!store)
        co_return false;
    const std::optional<QString> userId = co_await store->read(QString::fromLatin1(prefkey::userId));
    // Any stored id counts, even a short one that getUserId would reject.
    co_return userId.has_value();
}

QCoro::QmlTask CheckUserService::getUserId(QObject* owner) {
    // The store is looked up and the owner wrapped before the lambda runs. The coroutine therefore
    // holds its own copies of both arguments and captures nothing.
    return [](PreferenceStore* preferences, RequestOwner requestOwner) -> QCoro::Task<IdentityCheck> {
        co_return IdentityCheck(co_await getUserId(preferences, ServerVariable::fromSettings(), requestOwner));
    }(store(), RequestOwner(owner));
}

QCoro::QmlTask CheckUserService::hasUserId() {
    return hasUserId(store());
}

} // namespace kobalin
