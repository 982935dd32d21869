#include "session/CheckUserService.h"

#include "core/Log.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "session/LoginService.h"
#include "session/PreferenceKeys.h"

#include <QCoroFuture>
#include <QFutureInterface>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace kobalin {

namespace {
constexpr qsizetype shortestUserId = 6;
} // namespace

CheckUserService::CheckUserService(QQmlEngine* engine, PluginRegistry* registry, QObject* parent)
    : QObject(parent), m_engine(engine), m_registry(registry) {}

CheckUserService* CheckUserService::create(QQmlEngine* engine, QJSEngine*) {
    return new CheckUserService(engine, PluginRegistry::of(engine));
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
        session = co_await store->read(QString::fromLatin1(prefkey::userSession));
    }
    if (!userId || userId->size() < shortestUserId)
        co_return QString::fromLatin1(loginresult::notSignedIn);
    co_return co_await LoginService(std::move(server))
        .verifySession(session.value_or(QStringLiteral("null")), *userId, std::move(owner));
}

QCoro::Task<bool> CheckUserService::hasUserId(PreferenceStore* store) {
    if (!store)
        co_return false;
    const std::optional<QString> userId = co_await store->read(QString::fromLatin1(prefkey::userId));
    co_return userId.has_value();
}

QCoro::QmlTask CheckUserService::getUserId(QObject* owner) {
    return [](PreferenceStore* preferences, RequestOwner requestOwner) -> QCoro::Task<IdentityCheck> {
        co_return IdentityCheck(co_await getUserId(preferences, ServerVariable::fromSettings(), requestOwner));
    }(store(), RequestOwner(owner));
}

QCoro::QmlTask CheckUserService::hasUserId() {
    return hasUserId(store());
}

QObject* CheckUserService::openDialog(QQuickItem* context, const QString& file, const QVariantMap& properties) {
    QQuickItem* over = context && context->window() ? context->window()->contentItem() : context;
    if (!m_engine || !over) {
        logLine(QStringLiteral("Cannot show ") + file + QStringLiteral(": no window to show it in"));
        return nullptr;
    }
    QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/Kobalin/") + file));
    QVariantMap initial = properties;
    initial.insert(QStringLiteral("parent"), QVariant::fromValue<QObject*>(over));
    QObject* dialog = component.createWithInitialProperties(initial);
    if (!dialog) {
        logLine(QStringLiteral("Cannot show ") + file + QStringLiteral(": ") + component.errorString());
        return nullptr;
    }
    // Owned by the screen that asked: it goes with that screen, and JavaScript never collects it while open.
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(context);
    connect(dialog, SIGNAL(closed()), dialog, SLOT(deleteLater()));
    QMetaObject::invokeMethod(dialog, "open");
    return dialog;
}

QCoro::QmlTask CheckUserService::untilClosed(QObject* dialog) {
    QFutureInterface<void> done;
    done.reportStarted();
    if (!dialog) {
        done.reportFinished();
        return done.future();
    }
    // Closing deletes the dialog, and a screen that goes away takes its dialog along: either way it is over.
    connect(dialog, &QObject::destroyed, this, [done]() mutable { done.reportFinished(); });
    return done.future();
}

QCoro::QmlTask CheckUserService::showLoginDialog(QQuickItem* context, const QString& reason) {
    return untilClosed(
        openDialog(context, QStringLiteral("session/LoginDialog.qml"), {{QStringLiteral("reason"), reason}}));
}

QCoro::QmlTask CheckUserService::showAccessDenyDialog(QQuickItem* context, const QString& reason) {
    return untilClosed(
        openDialog(context, QStringLiteral("session/AccessDenyDialog.qml"), {{QStringLiteral("reason"), reason}}));
}

QCoro::QmlTask CheckUserService::explainRefusal(QQuickItem* context, const IdentityCheck& check) {
    return check.signInNeeded() ? showLoginDialog(context, check.reason())
                                : showAccessDenyDialog(context, check.reason());
}

QObject* CheckUserService::showLoading(QQuickItem* context) {
    return openDialog(context, QStringLiteral("shell/LoadingDialog.qml"), {});
}

} // namespace kobalin
