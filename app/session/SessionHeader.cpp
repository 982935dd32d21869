#include "session/SessionHeader.h"

#include "core/Log.h"
#include "platform/PreferenceStore.h"
#include "session/PreferenceKeys.h"

#include <QRegularExpression>

namespace kobalin {

QCoro::Task<RequestHeaders> sessionHeaders(PreferenceStore* preferences) {
    if (!preferences)
        co_return RequestHeaders();
    const std::optional<QString> token = co_await preferences->read(QString::fromLatin1(prefkey::userSession));
    if (!token || token->isEmpty())
        co_return RequestHeaders();
    // The token came from the service: only the characters a bearer token may hold reach the header, so that it
    // can never end the header line.
    // (Anchored as a whole: "$" would also match before a final line break.)
    static const QRegularExpression bearerToken(QRegularExpression::anchoredPattern(u"[A-Za-z0-9._~+/-]+=*"));
    if (!bearerToken.match(*token).hasMatch()) {
        logLine(QStringLiteral("The stored session is not a bearer token; the request goes without it"));
        co_return RequestHeaders();
    }
    co_return RequestHeaders{{QByteArrayLiteral("Authorization"), "Bearer " + token->toLatin1()}};
}

} // namespace kobalin
