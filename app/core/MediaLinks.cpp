/*
 * Refused or empty links become the empty text of an empty QUrl.
 */
#include "core/MediaLinks.h"

#include "core/MediaLink.h"

namespace kobalin {

QString MediaLinks::checked(const QString& link) const {
    return mediaLink(link).value_or(QUrl()).toString();
}

} // namespace kobalin
