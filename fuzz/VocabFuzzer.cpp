// Input: a reply of the web interface's vocabulary requests. Its records (the list itself, and element 0's "data"
// or "list" list, where the interface may nest them) go through the readers of word lists, words, saved words,
// meanings and saved-word statuses, and the forms the screens are given.
#include "FuzzSupport.h"
#include "vocab/VocabList.h"
#include "vocab/VocabMeaningModel.h"
#include "vocab/VocabSaveWordStatus.h"
#include "vocab/VocabTitleModel.h"

using namespace kobalin;

namespace {

void readRecords(const QJsonArray& records) {
    QList<VocabList> words;
    QList<VocabMeaningModel> meanings;
    for (const QJsonValue& element : records) {
        const QJsonObject object = element.toObject();
        QString error;
        (void)VocabTitleModel::fromJson(object, &error);
        if (std::optional<VocabList> word = VocabList::fromJson(object, &error))
            words.append(*std::move(word));
        if (std::optional<VocabList> saved = VocabList::fromSavedWordJson(object, &error))
            words.append(*std::move(saved));
        if (std::optional<VocabMeaningModel> meaning = VocabMeaningModel::fromJson(object, &error))
            meanings.append(*std::move(meaning));
        (void)VocabSaveWordStatus::fromJson(object, &error);
    }
    (void)wordsOf(words);
    (void)meaningsForQml(meanings);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const QJsonArray list = fuzz::jsonOf(data, size).array();
    readRecords(list);
    const QJsonObject first = list.at(0).toObject();
    for (const char* key : {"data", "list"})
        readRecords(first.value(QLatin1StringView(key)).toArray());
    return 0;
}
