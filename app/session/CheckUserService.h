// The identity check that guards protected work, and the prompts that send a signed-out learner to the
// sign-in screen: the sign-in dialog, the access-denied dialog and the loading dialog.
#pragma once

#include "core/ServerVariable.h"
#include "core/ServiceClient.h"
#include "session/IdentityCheck.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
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
    CheckUserService(QQmlEngine* engine, PluginRegistry* registry, QObject* parent = nullptr);
    static CheckUserService* create(QQmlEngine* engine, QJSEngine*);

    // "Fail : User Not Login" when no "userId" is stored or it has fewer than 6 characters (nothing is sent);
    // otherwise verifySession with the stored "userSession" (the text "null" when none is stored). The request
    // ends when `owner` goes.
    static QCoro::Task<QString> getUserId(PreferenceStore* store, ServerVariable server, RequestOwner owner = {});
    // Whether any "userId" is stored, of any length: the gate's test.
    static QCoro::Task<bool> hasUserId(PreferenceStore* store);

    // QML faces of the two checks; .then(result => …). getUserId resolves to an IdentityCheck; it belongs to
    // `owner`, the view waiting for it.
    Q_INVOKABLE QCoro::QmlTask getUserId(QObject* owner = nullptr);
    Q_INVOKABLE QCoro::QmlTask hasUserId();
    // The prompt for a check that stopped protected work: the sign-in dialog when signing in is what is needed,
    // else the access-denied dialog, each with the check's reason. Completes when the dialog has closed.
    Q_INVOKABLE QCoro::QmlTask explainRefusal(QQuickItem* context, const kobalin::IdentityCheck& check);

    // The sign-in dialog for `reason`; the task completes when the dialog has closed.
    Q_INVOKABLE QCoro::QmlTask showLoginDialog(QQuickItem* context, const QString& reason);
    // The access-denied dialog for `reason`; the task completes when the dialog has closed.
    Q_INVOKABLE QCoro::QmlTask showAccessDenyDialog(QQuickItem* context, const QString& reason);
    // The modal "Loading" dialog (LoadingDialog): the caller runs its work with waitFor() on the returned dialog,
    // or closes it with close() when its work ends. The learner can leave it with Escape or "ยกเลิก".
    Q_INVOKABLE QObject* showLoading(QQuickItem* context);

private:
    PreferenceStore* store() const;
    // Creates the dialog of `file` over the window of `context` and opens it; it is deleted once closed.
    QObject* openDialog(QQuickItem* context, const QString& file, const QVariantMap& properties);
    QCoro::QmlTask untilClosed(QObject* dialog);

    QPointer<QQmlEngine> m_engine;
    QPointer<PluginRegistry> m_registry;
};

} // namespace kobalin
