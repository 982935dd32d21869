/*
 * Serves the Learn screens' fixed links from one table of label and path pairs. The e-book labels
 * and addresses are both read from that table by the same index, so a card's label and its article
 * always stay paired. Paths are appended exactly as stored, with no encoding step.
 */
#include "learn/LearnLinks.h"

#include "KobalinSettings.h"

namespace kobalin {

namespace {

struct Article {
    const char* label;
    const char* path;
};

const Article articles[] = {
    {"Toeic Getting Started", "/all-toeic-post-knowledge/"},
    {"เตรียมสอบ Toeic ด้วยตัวเอง", "/self-preparing-for-toeic/"},
    {"รวมหนังสือ Toeic Pdf", "/toeic-book/"},
    {"คลังความรู้ Toeic", "/all-toeic-knowledge/"},
    {"แจกกระดาษคำตอบ Toeic",
     "/%E0%B9%81%E0%B8%88%E0%B8%81%E0%B8%81%E0%B8%A3%E0%B8%B0%E0%B8%94%E0%B8%B2%E0%B8%A9%E0%B8%84%E0%B8%B3%E0%B8%95"
     "%E0%B8%AD%E0%B8%9A-%E0%B9%82%E0%B8%97%E0%B8%AD%E0%B8%84-toeic-answer-sheet/"},
    {"อัพเดทตารางสอบ TOEIC", "/how-to-enroll-toeic-examination/"},
};

} // namespace

QStringList LearnLinks::ebookLabels() {
    QStringList labels;
    for (const Article& article : articles)
        labels.append(QString::fromUtf8(article.label));
    return labels;
}

QString LearnLinks::ebookAddress(int position) {
    // The position indexes the same table as ebookLabels, so 0 gives the first label's article,
    // while -1 or 6 (past the six entries) give an empty text.
    if (position < 0 || position >= int(std::size(articles)))
        return QString();
    return QString::fromUtf8(settings::knowledgeSiteBaseUrl) + QString::fromLatin1(articles[position].path);
}

QString LearnLinks::coursePage() {
    return QString::fromUtf8(settings::webSiteBaseUrl) + QStringLiteral("/course");
}

} // namespace kobalin
