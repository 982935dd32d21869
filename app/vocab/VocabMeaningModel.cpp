/*
 * Reads one dictionary entry of the meaning answer, with every key going through one optional-text
 * read, and turns entries into maps for QML. Kept and dropped keys are read alike, so any of them
 * present with a non-text type fails the entry.
 */
#include "vocab/VocabMeaningModel.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<VocabMeaningModel> VocabMeaningModel::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"VocabMeaningModel"_s);
    // value_or(QString()) yields a null QString for an absent key, which toVariantMap later hands
    // to QML as "".
    auto text = [&read](QLatin1StringView key) { return read.optionalText(key).value_or(QString()); };
    VocabMeaningModel meaning;
    meaning.entry = text("entry"_L1);
    // Read only so that a wrong type still fails the entry; the value is dropped.
    text("antonym"_L1);
    text("comparisonForm"_L1);
    meaning.ipa = text("ipa"_L1);
    text("pluralForm"_L1);
    meaning.pos = text("pos"_L1);
    meaning.pronunciation = text("pronunciation"_L1);
    meaning.synonym = text("synonym"_L1);
    meaning.translation = text("translation"_L1);
    meaning.example = text("example"_L1);
    text("verbForm"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return meaning;
}

QVariantMap VocabMeaningModel::toVariantMap() const {
    // A null QString reaches QML as "".
    return {{u"entry"_s, entry},     {u"ipa"_s, ipa},
            {u"pos"_s, pos},         {u"pronunciation"_s, pronunciation},
            {u"synonym"_s, synonym}, {u"translation"_s, translation},
            {u"example"_s, example}};
}

// One map per entry, in the entries' order; an empty list gives an empty QVariantList.
QVariantList meaningsForQml(const QList<VocabMeaningModel>& entries) {
    QVariantList list;
    list.reserve(entries.size());
    for (const VocabMeaningModel& entry : entries)
        list << entry.toVariantMap();
    return list;
}

} // namespace kobalin
