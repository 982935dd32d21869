// Which links from the services may reach a picture, the audio player or the video player: absolute http and
// https addresses with a host. Anything else (file:, data:, qrc:, image:, a relative path, another scheme) is
// refused, so that server content can neither read local files nor reach the application's own resources or
// image providers; the caller shows its placeholder instead.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace kobalin {

// True for an absolute http or https address with a host.
bool isWebAddress(const QUrl& url);

// The link as a media source, or nothing when it is refused. A refusal writes one line, "Refused media link: "
// followed by the link; an empty link is no link at all (nothing, and no line).
std::optional<QUrl> mediaLink(const QString& link);

// Every link of a playlist as media sources, or nothing when any of them is refused (each refusal logged).
std::optional<QList<QUrl>> mediaPlaylist(const QStringList& links);

} // namespace kobalin
