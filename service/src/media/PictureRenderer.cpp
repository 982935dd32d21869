/*
 * Draws the service's generated pictures with QPainter and the Prompt font from the application's
 * resources. There are course covers, word-list cards, avatars, text pages, video frames encoded
 * as JPEG, and multi-page PDFs. Each renderer reads its text and options from the recipe's JSON
 * fields, and missing fields give empty text. png encodes any of the QImage results. loadFonts has
 * to run before any drawing, or the font family falls back to another face.
 */
#include "media/PictureRenderer.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QJsonArray>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextOption>

#include <stdexcept>

namespace kobalin::service {

namespace {

// The font is chosen by family name with a pixel size, so text has the same size whatever the
// painter's resolution.
QFont prompt(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("Prompt"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// "Listening" and the "toeic" collection share the teal colour, and "Reading" is blue. Every other
// name falls back to brown.
QColor sectionColor(const QString& section) {
    if (section == QLatin1String("Listening") || section == QLatin1String("toeic")) {
        return QColor(0x1f, 0x7a, 0x8c);
    }
    if (section == QLatin1String("Reading")) {
        return QColor(0x3d, 0x4a, 0x9e);
    }
    return QColor(0x8c, 0x4a, 0x2f);
}

// A diagonal gradient from a lighter to a darker shade of the colour. It is overlaid with two
// faint white circles: one centred at 4/5 of the width and 1/5 of the height, one centred on the
// bottom edge at 1/8 of the width. Both radii scale with the height.
void gradientBackground(QPainter& painter, const QRect& rect, const QColor& color) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    gradient.setColorAt(0, color.lighter(130));
    gradient.setColorAt(1, color.darker(120));
    painter.fillRect(rect, gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 28));
    painter.drawEllipse(QPoint(rect.width() * 4 / 5, rect.height() / 5), rect.height() / 2, rect.height() / 2);
    painter.drawEllipse(QPoint(rect.width() / 8, rect.height()), rect.height() / 3, rect.height() / 3);
}

// A value that is not an array gives an empty list. Items that are not strings become empty
// strings.
QStringList stringList(const QJsonValue& value) {
    QStringList list;
    for (const QJsonValue& item : value.toArray()) {
        list.append(item.toString());
    }
    return list;
}

} // namespace

// Fonts are registered from resource paths, and a failed load is not reported.
void PictureRenderer::loadFonts() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Prompt-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Prompt-Bold.ttf"));
}

// A failed encode throws, so MediaLibrary never writes an empty file.
QByteArray PictureRenderer::png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw std::runtime_error("PNG encoding failed");
    }
    return bytes;
}

QImage PictureRenderer::cover(const QJsonObject& recipe) {
    QImage image(600, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString section = recipe.value(QStringLiteral("section")).toString();
    gradientBackground(painter, image.rect(), sectionColor(section));
    // A simple emblem: headphones for Listening, an open book for Reading.
    painter.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    if (section == QLatin1String("Listening")) {
        // Arc angles are in 1/16 of a degree, so 0 to 180×16 draws the upper half-circle as the
        // headband. Its ends meet the two filled ear cups.
        painter.drawArc(QRect(230, 40, 140, 140), 0, 180 * 16);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRect(218, 110, 34, 60), 10, 10);
        painter.drawRoundedRect(QRect(348, 110, 34, 60), 10, 10);
    } else {
        // An open book drawn with lines: the spine at x = 300, then the top, outer and bottom
        // edges of two pages that slope away from it.
        painter.drawLine(300, 70, 300, 170);
        painter.drawLine(300, 70, 220, 60);
        painter.drawLine(300, 70, 380, 60);
        painter.drawLine(220, 60, 220, 160);
        painter.drawLine(380, 60, 380, 160);
        painter.drawLine(220, 160, 300, 170);
        painter.drawLine(380, 160, 300, 170);
    }
    painter.setPen(Qt::white);
    painter.setFont(prompt(44, true));
    painter.drawText(QRect(0, 200, 600, 70), Qt::AlignCenter, recipe.value(QStringLiteral("title")).toString());
    painter.setFont(prompt(24));
    painter.drawText(QRect(0, 275, 600, 50), Qt::AlignCenter, recipe.value(QStringLiteral("subtitle")).toString());
    painter.setFont(prompt(18));
    // The word is right-aligned 10 pixels inside the 600-pixel width.
    painter.drawText(QRect(0, 340, 590, 40), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Kobalin"));
    return image;
}

QImage PictureRenderer::card(const QJsonObject& recipe) {
    QImage image(360, 240, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    gradientBackground(painter, image.rect(), sectionColor(recipe.value(QStringLiteral("collection")).toString()));
    painter.setPen(Qt::white);
    painter.setFont(prompt(28, true));
    // The title wraps within 320×130 pixels, so long list names take several lines.
    painter.drawText(QRect(20, 30, 320, 130), Qt::AlignCenter | Qt::TextWordWrap,
                     recipe.value(QStringLiteral("title")).toString());
    painter.setFont(prompt(20));
    painter.drawText(QRect(20, 170, 320, 40), Qt::AlignCenter, recipe.value(QStringLiteral("subtitle")).toString());
    return image;
}

QImage PictureRenderer::avatar(const QJsonObject& recipe) {
    // ARGB filled with transparent, so only the circle, inset by 4 pixels, shows on any
    // background.
    QImage image(256, 256, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe0, 0x7a, 0x5f));
    painter.drawEllipse(image.rect().adjusted(4, 4, -4, -4));
    painter.setPen(Qt::white);
    painter.setFont(prompt(96, true));
    painter.drawText(image.rect(), Qt::AlignCenter, recipe.value(QStringLiteral("initials")).toString());
    return image;
}

// Works in two passes: it first measures every line to get the image height, then draws with the
// same heights. The page therefore grows to fit all the text.
QImage PictureRenderer::document(const QJsonObject& recipe) {
    // A page 1000 pixels wide: a coloured band naming the kind of document, then the lines, wrapped.
    const int width = 1000;
    const int margin = 60;
    const QFont body = prompt(26);
    const QFontMetrics metrics(body);
    const QStringList lines = stringList(recipe.value(QStringLiteral("lines")));
    const int textWidth = width - 2 * margin;
    int height = 140;
    QList<QRect> boxes;
    for (const QString& line : lines) {
        // An empty line becomes a gap half a line high instead of being measured.
        const QRect box = line.isEmpty() ? QRect(0, 0, textWidth, metrics.height() / 2)
                                         : metrics.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, line);
        boxes.append(box);
        height += box.height() + 10;
    }
    height += margin;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0xfb, 0xf8, 0xf1));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool thai = recipe.value(QStringLiteral("thai")).toBool();
    // The band colour and its label depend on "thai". For a Thai page, a Thai-language label is
    // added after the upper-cased document type.
    painter.fillRect(QRect(0, 0, width, 90), thai ? QColor(0x8c, 0x4a, 0x2f) : QColor(0x2f, 0x4f, 0x6f));
    painter.setPen(Qt::white);
    painter.setFont(prompt(32, true));
    const QString docType = recipe.value(QStringLiteral("docType")).toString().toUpper();
    painter.drawText(QRect(margin, 0, textWidth, 90), Qt::AlignVCenter | Qt::AlignLeft,
                     thai ? docType + QStringLiteral("  ·  คำแปลภาษาไทย") : docType);
    painter.setPen(QColor(0x22, 0x22, 0x22));
    painter.setFont(body);
    int y = 130;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The height measured for each line is reused, so the drawing matches the image height
        // computed above.
        const QRect box(margin, y, textWidth, boxes.at(i).height());
        painter.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, lines.at(i));
        y += box.height() + 10;
    }
    painter.setPen(QPen(QColor(0xcc, 0xc4, 0xb4), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(image.rect().adjusted(1, 1, -2, -2));
    return image;
}

QList<QByteArray> PictureRenderer::videoFrames(const QJsonObject& recipe, int width, int height, int count) {
    const QString title = recipe.value(QStringLiteral("title")).toString();
    const QStringList lines = stringList(recipe.value(QStringLiteral("lines")));
    QList<QByteArray> frames;
    for (int frame = 0; frame < count; ++frame) {
        QImage image(width, height, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        gradientBackground(painter, image.rect(), QColor(0x2f, 0x4f, 0x6f));
        painter.setPen(Qt::white);
        painter.setFont(prompt(30, true));
        painter.drawText(QRect(30, 30, width - 60, 60), Qt::AlignCenter | Qt::TextWordWrap, title);
        // One line of the lesson at a time, each for an equal share of the video.
        if (!lines.isEmpty()) {
            const qsizetype current = std::min<qsizetype>(lines.size() - 1, frame * lines.size() / count);
            painter.setFont(prompt(22));
            painter.drawText(QRect(40, 110, width - 80, height - 190), Qt::AlignCenter | Qt::TextWordWrap,
                             lines.at(current));
        }
        painter.setBrush(QColor(0xe0, 0x7a, 0x5f));
        painter.setPen(Qt::NoPen);
        // The progress bar grows by one step per frame and reaches the full width − 80 on the last
        // frame.
        painter.drawRoundedRect(QRect(40, height - 50, (width - 80) * (frame + 1) / count, 14), 7, 7);
        painter.setPen(Qt::white);
        painter.setFont(prompt(16));
        painter.drawText(QRect(40, height - 34, width - 80, 30), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 s").arg(frame / 10.0, 0, 'f', 1));
        // The painter is ended before saving, so all drawing is finished on the image before it is
        // encoded.
        painter.end();
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // Each frame is saved as JPEG at quality 80.
        if (!image.save(&buffer, "JPG", 80)) {
            throw std::runtime_error("JPEG encoding failed");
        }
        frames.append(jpeg);
    }
    return frames;
}

// An A4 page at 150 dpi with a 90-pixel margin holds the wrapped title, then the paragraphs with
// 24 pixels between them. A paragraph that does not fit in the space left starts a new page at the
// top margin.
void PictureRenderer::pdf(const QJsonObject& recipe, const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(150);
    writer.setTitle(recipe.value(QStringLiteral("title")).toString());
    writer.setCreator(QStringLiteral("Kobalin reference service"));
    QPainter painter(&writer);
    const QRect page = painter.viewport().adjusted(90, 90, -90, -90);
    painter.setFont(prompt(40, true));
    // The title is measured so that the first paragraph starts 40 pixels below it.
    QRect used = painter.boundingRect(page, Qt::TextWordWrap, recipe.value(QStringLiteral("title")).toString());
    painter.drawText(page, Qt::TextWordWrap, recipe.value(QStringLiteral("title")).toString());
    int y = page.top() + used.height() + 40;
    painter.setFont(prompt(26));
    for (const QString& paragraph : stringList(recipe.value(QStringLiteral("paragraphs")))) {
        const QRect box(page.left(), y, page.width(), page.bottom() - y);
        used = painter.boundingRect(box, Qt::TextWordWrap, paragraph);
        if (y + used.height() > page.bottom()) {
            writer.newPage();
            y = page.top();
        }
        painter.drawText(QRect(page.left(), y, page.width(), used.height()), Qt::TextWordWrap, paragraph);
        y += used.height() + 24;
    }
    // end() reports whether the PDF was written. A failure throws, so MediaLibrary never renames
    // the ".part" file into place.
    if (!painter.end()) {
        throw std::runtime_error("PDF writing failed");
    }
}

} // namespace kobalin::service
