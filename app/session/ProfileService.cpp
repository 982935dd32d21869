/*
 * Exposes the stored user and signing out to QML as promises. The store is looked up through the
 * plug-in registry on every call. The static versions take the store directly.
 */
#include "session/ProfileService.h"

#include "core/Log.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "session/PreferenceKeys.h"
#include "session/UserModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>

namespace kobalin {

ProfileService::ProfileService(PluginRegistry* registry, QObject* parent) : QObject(parent), m_registry(registry) {}

// The registry comes from the engine. Because m_registry is a QPointer, store() returns null once
// the registry is gone.
ProfileService* ProfileService::create(QQmlEngine* engine, QJSEngine*) {
    return new ProfileService(PluginRegistry::of(engine));
}

PreferenceStore* ProfileService::store() const {
    return m_registry ? m_registry->find<PreferenceStore>() : nullptr;
}

// A field is copied only when UserModel has a value for it; a value that is present but empty is
// still included.
QCoro::Task<QVariantMap> ProfileService::loadUser(PreferenceStore* store) {
    if (!store)
        co_return QVariantMap{{QStringLiteral("failure"), QStringLiteral("no preference store is registered")}};
    const UserModel user = co_await UserModel::loadFromPreferences(*store);
    QVariantMap fields;
    const std::pair<const char*, const std::optional<QString>*> all[] = {
        {prefkey::userId, &user.userId}, {prefkey::userName, &user.userName}, {prefkey::userImage, &user.userImage}};
    for (const auto& [key, value] : all)
        if (value->has_value())
            fields.insert(QString::fromLatin1(key), **value);
    co_return fields;
}

// Keys are removed one at a time, each awaited before the next, with the session last.
QCoro::Task<> ProfileService::logout(PreferenceStore* store) {
    if (!store) {
        logLine(QStringLiteral("Logout: no preference store is registered"));
        co_return;
    }
    for (const char* key : {prefkey::userId, prefkey::userName, prefkey::userImage, prefkey::userSession})
        co_await store->remove(QString::fromLatin1(key));
}

// With no store, the QML promise still resolves, to the failure map.
QCoro::QmlTask ProfileService::loadUser() {
    return loadUser(store());
}

QCoro::QmlTask ProfileService::logout() {
    return logout(store());
}

void ProfileService::copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

} // namespace kobalin
