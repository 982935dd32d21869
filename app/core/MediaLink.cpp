/*
 * Filters service links down to absolute http or https addresses with a host. mediaPlaylist runs
 * mediaLink on each entry and accepts the list only when no entry is refused.
 */
#include "core/MediaLink.h"

#include "core/Log.h"

namespace kobalin {

bool isWebAddress(const QUrl& url) {
    // The scheme is compared in lower case, so "HTTPS" passes; the host check refuses a link such
    // as "http:/path".
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

std::optional<QUrl> mediaLink(const QString& link) {
    if (link.isEmpty())
        return std::nullopt;
    const QUrl url(link);
    if (isWebAddress(url))
        return url;
    logLine(QStringLiteral("Refused media link: ") + link);
    return std::nullopt;
}

std::optional<QList<QUrl>> mediaPlaylist(const QStringList& links) {
    QList<QUrl> sources;
    bool refused = false;
    // The loop does not stop at the first refusal, so every refused link gets its log line.
    for (const QString& link : links) {
        if (const auto source = mediaLink(link))
            sources.append(*source);
        else
            refused = true;
    }
    if (refused)
        return std::nullopt;
    return sources;
}

} // namespace kobalin
