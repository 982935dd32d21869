/*
 * Stores the link together with its embed address, computed once per change, which the navigation
 * check compares against.
 */
#include "learn/SiteVideoPolicy.h"

#include "core/MediaLink.h"
#include "learn/VideoSource.h"

namespace kobalin {

void SiteVideoPolicy::setVideoLink(const QString& link) {
    if (link == m_videoLink)
        return;
    m_videoLink = link;
    m_embedAddress = QUrl(VideoSource::embedAddress(link));
    emit videoLinkChanged();
}

bool SiteVideoPolicy::acceptsNavigation(const QUrl& url, bool mainFrame) const {
    if (!mainFrame)
        return true;
    // With no embed address, as for a link naming no video, the main frame accepts nothing.
    return !m_embedAddress.isEmpty() && url == m_embedAddress;
}

bool SiteVideoPolicy::opensInBrowser(const QUrl& url, bool userInitiated) {
    return userInitiated && isWebAddress(url);
}

} // namespace kobalin
