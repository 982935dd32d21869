/*
 * Reads a word entry from the two JSON shapes the web interface sends and flattens entry lists to
 * text. Each reader builds its value first and returns it only when FieldReader::finish reports no
 * failed read.
 */
#include "vocab/VocabList.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<VocabList> VocabList::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"VocabList"_s);
    // The entry is built from whatever requiredText returns; if the key was missing or not text,
    // finish below discards it and nothing is returned.
    VocabList word{read.requiredText("word"_L1)};
    if (!read.finish(error))
        return std::nullopt;
    return word;
}

namespace {
// The inner record of a saved word. It gets its own reader and label, so its failures are named
// apart from the outer entry's.
struct SavedVocab {
    QString vocab;

    static std::optional<SavedVocab> fromJson(const QJsonObject& object, QString* error) {
        FieldReader read(object, u"saved word"_s);
        SavedVocab saved{read.requiredText("vocab"_L1)};
        if (!read.finish(error))
            return std::nullopt;
        return saved;
    }
};
} // namespace

std::optional<VocabList> VocabList::fromSavedWordJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"VocabList"_s);
    // `.vocab` is taken from whatever requiredRecord returns even when the inner record failed;
    // finish then rejects the whole entry.
    VocabList word{read.requiredRecord<SavedVocab>("word"_L1).vocab};
    if (!read.finish(error))
        return std::nullopt;
    return word;
}

// Keeps the list's order and yields one text per entry, duplicates included.
QStringList wordsOf(const QList<VocabList>& list) {
    QStringList words;
    words.reserve(list.size());
    for (const VocabList& entry : list)
        words << entry.word;
    return words;
}

} // namespace kobalin
