// The saved answers of one part as the service lists them: groups of questions saved from one test or quiz,
// each with the display titles it was saved under.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kobalin {

// {"displayTitle": text}
struct DisplayTitleItem {
    QString displayTitle;

    static std::optional<DisplayTitleItem> fromJson(const QJsonObject& object, QString* error);
    friend bool operator==(const DisplayTitleItem&, const DisplayTitleItem&) = default;
};

// {"questionTitle": text}
struct FavAnswerItem {
    QString questionTitle;

    static std::optional<FavAnswerItem> fromJson(const QJsonObject& object, QString* error);
    friend bool operator==(const FavAnswerItem&, const FavAnswerItem&) = default;
};

// {"displayTitle": [DisplayTitleItem], "favAnswer": [FavAnswerItem]}, both lists required.
struct FavAnswerModelWithDisplayTitle {
    QList<DisplayTitleItem> displayTitle;
    QList<FavAnswerItem> favAnswer;

    static std::optional<FavAnswerModelWithDisplayTitle> fromJson(const QJsonObject& object, QString* error);
    friend bool operator==(const FavAnswerModelWithDisplayTitle&, const FavAnswerModelWithDisplayTitle&) = default;
};

// {"docid": text or absent, "data": FavAnswerModelWithDisplayTitle}
struct FavAnswerModel {
    std::optional<QString> docid; // the test or quiz the answers were saved from
    FavAnswerModelWithDisplayTitle data;

    static std::optional<FavAnswerModel> fromJson(const QJsonObject& object, QString* error);

    // "Quiz" when docid contains "Quiz", otherwise "Test".
    QString kind() const;
    // For the views: {"docid" (undefined when absent), "kind", "displayTitle" (the first, or ""),
    // "questionTitles": [texts]}.
    QVariantMap forQml() const;

    friend bool operator==(const FavAnswerModel&, const FavAnswerModel&) = default;
};

} // namespace kobalin
