// Test identifiers from catalogue links. Catalogue links may still start with the former content server's
// address followed by "/addNew/", "/addNewReading/" or "/addNewListeningRealTest/"; the identifier is the link
// with that prefix removed. A link without such a prefix is the identifier itself.
#pragma once

#include <QString>

namespace kobalin {

// The rule of the catalogue's test tap: the Reading marker first, then the Listening one, else "/addNew/".
QString catalogueTestIdentifier(const QString& link, const QString& legacyBaseUrl);
// The Listening content request's rule: only the Listening prefix is removed.
QString listeningTestIdentifier(const QString& link, const QString& legacyBaseUrl);
// The Reading content request's rule: the Reading prefix when the link carries its marker, else "/addNew/".
QString readingTestIdentifier(const QString& link, const QString& legacyBaseUrl);

} // namespace kobalin
