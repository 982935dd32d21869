/*
 * Derives a test identifier from a content link by removing the prefix legacyBaseUrl + "/" +
 * folder + "/". The folder is chosen by which marker the link contains. With base B,
 * "B/addNewReading/t7" gives "t7". A link without the prefix comes back unchanged.
 */
#include "practice/TestIdentifier.h"

namespace kobalin {

namespace {
constexpr QLatin1String readingMarker("addNewReading");
constexpr QLatin1String listeningMarker("addNewListeningRealTest");

// QString::remove drops every occurrence of the prefix, not only a leading one.
QString withoutPrefix(QString link, const QString& legacyBaseUrl, QLatin1String folder) {
    return link.remove(legacyBaseUrl + QLatin1Char('/') + folder + QLatin1Char('/'));
}
} // namespace

// The Reading marker is checked first. A link with neither marker falls back to the "addNew"
// folder.
QString catalogueTestIdentifier(const QString& link, const QString& legacyBaseUrl) {
    if (link.contains(readingMarker))
        return withoutPrefix(link, legacyBaseUrl, readingMarker);
    if (link.contains(listeningMarker))
        return withoutPrefix(link, legacyBaseUrl, listeningMarker);
    return withoutPrefix(link, legacyBaseUrl, QLatin1String("addNew"));
}

QString listeningTestIdentifier(const QString& link, const QString& legacyBaseUrl) {
    return withoutPrefix(link, legacyBaseUrl, listeningMarker);
}

QString readingTestIdentifier(const QString& link, const QString& legacyBaseUrl) {
    if (link.contains(readingMarker))
        return withoutPrefix(link, legacyBaseUrl, readingMarker);
    return withoutPrefix(link, legacyBaseUrl, QLatin1String("addNew"));
}

} // namespace kobalin
