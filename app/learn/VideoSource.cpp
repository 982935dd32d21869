/*
 * Classifies video-site links and derives their identifier and embedded-player address, tells
 * whether the web engine can start, and formats the time line. In siteVideoId the host picks the
 * short-link form; otherwise the path shape picks the watch, embed, shorts, live or v form, and
 * any result must pass wellFormedId.
 */
#include "learn/VideoSource.h"

#include "practice/PlaybackText.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

#include <unistd.h>

namespace kobalin {

namespace {

bool isHostOrSubdomain(const QString& host, QLatin1String domain) {
    // Matching is on a dot boundary, so "m.youtube.com" matches "youtube.com" but "notyoutube.com"
    // does not.
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

bool wellFormedId(const QString& id) {
    // Anchored as a whole: "$" would also match before a final line break.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(u"[A-Za-z0-9_-]+"));
    return form.match(id).hasMatch();
}

} // namespace

bool isSiteVideoLink(const QUrl& link) {
    if (!link.isValid() || (link.scheme() != QLatin1String("http") && link.scheme() != QLatin1String("https")))
        return false;
    const QString host = link.host().toLower();
    return isHostOrSubdomain(host, QLatin1String("youtube.com")) || isHostOrSubdomain(host, QLatin1String("youtu.be"));
}

QString siteVideoId(const QUrl& link) {
    if (!isSiteVideoLink(link))
        return QString();
    // Empty segments are dropped, so "//embed/abc/" splits like "/embed/abc".
    const QStringList segments = link.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString id;
    if (isHostOrSubdomain(link.host().toLower(), QLatin1String("youtu.be"))) {
        // A short link takes its first segment, so "/abc123/extra" gives "abc123".
        id = segments.value(0);
    } else if (segments.size() == 1 && segments.first() == QLatin1String("watch")) {
        id = QUrlQuery(link).queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
    } else if (segments.size() == 2 && QStringList{"embed", "shorts", "live", "v"}.contains(segments.first())) {
        id = segments.at(1);
    }
    return wellFormedId(id) ? id : QString();
}

bool VideoSource::playsOnVideoSite(const QString& courseTitle) {
    return courseTitle == siteVideoCourseTitle();
}

QString VideoSource::embedAddress(const QString& link) {
    const QString id = siteVideoId(QUrl(link));
    if (id.isEmpty())
        return QString();
    return QStringLiteral("%1/embed/%2?autoplay=0&loop=0&vq=hd720").arg(playerOrigin(), id);
}

QString& VideoSource::playerOrigin() {
    static QString origin = QStringLiteral("https://www.youtube.com");
    return origin;
}

bool VideoSource::webEngineCanRun(uint effectiveUserId, bool sandboxDisabled, const QByteArray& chromiumFlags) {
    // Any non-root user may run it; root needs one of the two sandbox switches, with the flag
    // matched as a whole space-separated word.
    return effectiveUserId != 0 || sandboxDisabled || chromiumFlags.split(' ').contains("--no-sandbox");
}

bool VideoSource::webEngineCanRun() {
    return webEngineCanRun(geteuid(), qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"),
                           qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
}

QString VideoSource::timeText(double positionMs, double durationMs) {
    // Negative times count as zero and fractions round to the nearest millisecond, so 1500.6 gives
    // 1501.
    const auto whole = [](double ms) { return std::llround(std::max(ms, 0.0)); };
    return remainingTimeText(whole(positionMs)) + QStringLiteral(" / ") + remainingTimeText(whole(durationMs));
}

} // namespace kobalin
