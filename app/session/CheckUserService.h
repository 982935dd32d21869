// The identity check that guards protected work: whether a learner is stored, and whether the main service still
// accepts the stored session. The dialogs around it (loading, sign-in, access denied) belong to SignInGate.
#pragma once

#include "core/ServerVariable.h"
#include "core/ServiceClient.h"
#include "session/IdentityCheck.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PluginRegistry;
class PreferenceStore;

class CheckUserService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit CheckUserService(PluginRegistry* registry, QObject* parent = nullptr);
    static CheckUserService* create(QQmlEngine* engine, QJSEngine*);

    // "Fail : User Not Login" when no "userId" is stored or it has fewer than 6 characters (nothing is sent);
    // otherwise verifySession with the stored "userSession" (the text "null" when none is stored). The request
    // ends when `owner` goes.
    static QCoro::Task<QString> getUserId(PreferenceStore* store, ServerVariable server, RequestOwner owner = {});
    // Whether any "userId" is stored, of any length: the gate's test.
    static QCoro::Task<bool> hasUserId(PreferenceStore* store);

    // QML faces of the two checks; .then(result => …). getUserId resolves to an IdentityCheck; it belongs to
    // `owner`, the view waiting for it. The prompts that follow a check are SignInGate's.
    Q_INVOKABLE QCoro::QmlTask getUserId(QObject* owner = nullptr);
    Q_INVOKABLE QCoro::QmlTask hasUserId();

private:
    PreferenceStore* store() const;

    QPointer<PluginRegistry> m_registry;
};

} // namespace kobalin
