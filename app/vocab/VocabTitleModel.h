// One word list in a collection's catalogue.
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace kobalin {

struct VocabTitleModel {
    QString image; // link of the list's picture
    QString name;  // the list's key, sent when its words are fetched
    QString title; // the list's title as shown

    // "image", "name" and "title" must all be present as text.
    static std::optional<VocabTitleModel> fromJson(const QJsonObject& object, QString* error);

    friend bool operator==(const VocabTitleModel&, const VocabTitleModel&) = default;
};

} // namespace kobalin
