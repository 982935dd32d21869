// Pictures, documents and video frames drawn with QPainter in the Prompt typeface (Thai and Latin).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace kobalin::service {

class PictureRenderer {
public:
    // Registers the Prompt fonts from the resources; call once after the GUI application exists.
    static void loadFonts();

    static QImage cover(const QJsonObject& recipe);    // test cover: title, subtitle, section colour
    static QImage card(const QJsonObject& recipe);     // word-list picture
    static QImage avatar(const QJsonObject& recipe);   // round initials picture
    static QImage document(const QJsonObject& recipe); // a passage as a printed page
    static QList<QByteArray> videoFrames(const QJsonObject& recipe, int width, int height, int count);
    static void pdf(const QJsonObject& recipe, const QString& path);
    static QByteArray png(const QImage& image);
};

} // namespace kobalin::service
