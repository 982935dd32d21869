// What the profile and settings screens ask of the session: the stored user, signing out, and copying the
// identifier to the system clipboard.
#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PluginRegistry;
class PreferenceStore;

class ProfileService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ProfileService(PluginRegistry* registry, QObject* parent = nullptr);
    static ProfileService* create(QQmlEngine* engine, QJSEngine*);

    // The stored UserModel as {"userId", "userName", "userImage"} (absent keys left out), or {"failure": …}
    // when the preferences cannot be reached.
    static QCoro::Task<QVariantMap> loadUser(PreferenceStore* store);
    // Removes "userId", "userName", "userImage" and "userSession", in this order. "testId" and "testCache" stay.
    static QCoro::Task<> logout(PreferenceStore* store);

    Q_INVOKABLE QCoro::QmlTask loadUser();
    Q_INVOKABLE QCoro::QmlTask logout();
    Q_INVOKABLE void copyToClipboard(const QString& text);

private:
    PreferenceStore* store() const;

    QPointer<PluginRegistry> m_registry;
};

} // namespace kobalin
