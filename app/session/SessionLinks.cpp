/*
 * Turns the build settings' link constants into QStrings for the QML singleton: the terms-of-use
 * and privacy-policy links are the web-site base with a fixed path appended, and the others are
 * decoded as UTF-8 as they stand.
 */
#include "session/SessionLinks.h"

#include "KobalinSettings.h"

namespace kobalin {

QString SessionLinks::signInTermsUrl() {
    return QString::fromUtf8(settings::signInTermsUrl);
}

QString SessionLinks::signInPrivacyUrl() {
    return QString::fromUtf8(settings::signInPrivacyUrl);
}

QString SessionLinks::adminChatUrl() {
    return QString::fromUtf8(settings::adminChatUrl);
}

QString SessionLinks::supportChatUrl() {
    return QString::fromUtf8(settings::supportChatUrl);
}

QString SessionLinks::termOfUseUrl() {
    return QString::fromUtf8(settings::webSiteBaseUrl) + QStringLiteral("/term-of-use");
}

QString SessionLinks::privacyPolicyUrl() {
    return QString::fromUtf8(settings::webSiteBaseUrl) + QStringLiteral("/privacy-policy");
}

} // namespace kobalin
