// One word of a word list or of the saved words.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kobalin {

struct VocabList {
    QString word;

    // A word of a list: {"word": text}.
    static std::optional<VocabList> fromJson(const QJsonObject& object, QString* error);
    // A saved word: {"word": {"vocab": text}}.
    static std::optional<VocabList> fromSavedWordJson(const QJsonObject& object, QString* error);

    friend bool operator==(const VocabList&, const VocabList&) = default;
};

QStringList wordsOf(const QList<VocabList>& list);

} // namespace kobalin
