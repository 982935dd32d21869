/*
 * Cloud options are checked before they are kept: every field must be non-blank, then appId must
 * match a fixed pattern. An empty returned reason means the options passed.
 */
#include "FirebaseCorePlugin.h"

#include <QRegularExpression>

#include <utility>

namespace kobalin {

namespace {

QString emptyFieldReason(const CloudOptions& options) {
    // Fields are checked in this order, so the reason names the first blank one.
    const std::pair<const char*, const QString*> fields[] = {
        {"apiKey", &options.apiKey},
        {"appId", &options.appId},
        {"messagingSenderId", &options.messagingSenderId},
        {"projectId", &options.projectId},
        {"storageBucket", &options.storageBucket},
        {"bundleId", &options.bundleId},
    };
    for (const auto& [name, value] : fields)
        if (value->trimmed().isEmpty())
            return QStringLiteral("cloud option %1 is empty").arg(QLatin1String(name));
    return {};
}

bool isWellFormedAppId(const QString& appId) {
    // "1:123:android:abc_9" matches; an uppercase platform such as "Android" or an extra colon in
    // the last part does not.
    static const QRegularExpression pattern(QStringLiteral("^1:[0-9]+:[a-z]+:[A-Za-z0-9_-]+$"));
    return pattern.match(appId).hasMatch();
}

} // namespace

FirebaseCorePlugin::FirebaseCorePlugin() : Plugin(QStringLiteral("FirebaseCorePlugin")) {}

QString FirebaseCorePlugin::validate(const CloudOptions& options) {
    if (QString reason = emptyFieldReason(options); !reason.isEmpty())
        return reason;
    if (!isWellFormedAppId(options.appId))
        return QStringLiteral("cloud option appId is not of the form 1:<digits>:<platform>:<id>");
    return {};
}

QCoro::Task<QString> FirebaseCorePlugin::initializeApp(CloudOptions options) {
    QString reason = validate(options);
    // A later valid call still returns an empty reason but leaves the first kept options in place.
    if (reason.isEmpty() && !m_options)
        m_options = std::move(options);
    co_return reason;
}

} // namespace kobalin
