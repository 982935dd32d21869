/*
 * Exposes display helpers to QML. It rounds QML's double milliseconds to whole numbers before
 * calling the shared formatters, and decides which picture links a page offers.
 */
#include "practice/PracticeFormat.h"

#include "practice/PartBreakdown.h"
#include "practice/PlaybackText.h"

#include <cmath>

namespace kobalin {

int PracticeFormat::accuracyPercent(int correct, int total) const {
    return kobalin::accuracyPercent(correct, total);
}

QString PracticeFormat::remainingTimeText(double milliseconds) const {
    // llround rounds halves away from zero, so 1499.5 gives 1500.
    return kobalin::remainingTimeText(std::llround(milliseconds));
}

QString PracticeFormat::spokenTimeLeft(double milliseconds) const {
    return kobalin::spokenTimeLeft(std::llround(milliseconds));
}

QStringList PracticeFormat::shownLinks(const QVariantMap& question, const QStringList& keys) const {
    QStringList links;
    for (const QString& key : keys) {
        const QVariant link = question.value(key);
        // A missing value, a null value and the literal text "nil" are all treated as no link.
        if (link.isValid() && !link.isNull() && link.toString() != QLatin1String("nil"))
            links.append(link.toString());
    }
    return links;
}

QVariantMap PracticeFormat::pictureButtons(const QVariantMap& firstQuestion, bool reading, bool answersShown) const {
    const auto linkAt = [this, &firstQuestion](const char* key) {
        return !shownLinks(firstQuestion, {QString::fromLatin1(key)}).isEmpty();
    };
    QStringList passage;
    QStringList translation;
    // Only imgURL1 decides whether passage pictures show; imgURL2 and imgURL3 are collected only
    // then, so a page with imgURL2 but no imgURL1 shows none.
    if (reading && linkAt("imgURL1")) {
        passage = shownLinks(firstQuestion,
                             {QStringLiteral("imgURL1"), QStringLiteral("imgURL2"), QStringLiteral("imgURL3")});
        if (answersShown && linkAt("thaiImgURL1"))
            translation = shownLinks(firstQuestion, {QStringLiteral("thaiImgURL1"), QStringLiteral("thaiImgURL2"),
                                                     QStringLiteral("thaiImgURL3")});
    }
    return {{QStringLiteral("passage"), passage}, {QStringLiteral("translation"), translation}};
}

} // namespace kobalin
