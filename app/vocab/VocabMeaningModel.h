// One dictionary entry of a word. Text members are null QStrings when their key is absent (or JSON null).
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace kobalin {

struct VocabMeaningModel {
    QString entry;         // the headword
    QString ipa;           // phonetic transcription
    QString pos;           // part of speech
    QString pronunciation; // spelled-out pronunciation
    QString synonym;
    QString translation; // the Thai translation
    QString example;     // an example sentence

    // Every key is optional text; "antonym", "comparisonForm", "pluralForm" and "verbForm" are read but not kept.
    // A key present with another JSON type fails the whole entry.
    static std::optional<VocabMeaningModel> fromJson(const QJsonObject& object, QString* error);

    // The entry for QML: an object with the kept keys, absent ones as "".
    QVariantMap toVariantMap() const;

    friend bool operator==(const VocabMeaningModel&, const VocabMeaningModel&) = default;
};

QVariantList meaningsForQml(const QList<VocabMeaningModel>& entries);

} // namespace kobalin
