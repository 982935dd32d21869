/*
 * Loads the dictionary, the word lists and the video courses from the content tables during
 * construction and keeps them for lookup. Dictionary rows are read first, because readLists
 * rejects any listed word that has no dictionary entry. Each word list and each course episode
 * registers a card, document or video recipe with the media library and keeps the URL that the
 * library returns for it. Malformed content stops construction by throwing std::runtime_error
 * through vocabularyError.
 */
#include "content/Vocabulary.h"

#include "content/ContentBuilder.h"
#include "media/MediaLibrary.h"

#include <QJsonArray>

#include <stdexcept>

namespace kobalin::service {

namespace {

// Prefixes the message with "content: " before throwing it as std::runtime_error.
[[noreturn]] void vocabularyError(const QString& message) {
    throw std::runtime_error("content: " + message.toStdString());
}

} // namespace

Vocabulary::Vocabulary(const QString& contentDir, MediaLibrary& media, const QString& publicBase) {
    const QJsonObject table = ContentBuilder::loadTable(contentDir, QStringLiteral("vocabulary.json"));
    // Each dictionary row: [word, pos, ipa, pronunciation, Thai translation, synonyms, example, antonym?, forms?]
    for (const QJsonValue& rowValue : table.value(QStringLiteral("dictionary")).toArray()) {
        const QJsonArray row = rowValue.toArray();
        // Only seven fields are required; at() past the end yields an undefined value whose
        // toString is empty, so a row without an antonym or forms stores empty strings for them.
        if (row.size() < 7) {
            vocabularyError(QStringLiteral("dictionary row with fewer than seven fields"));
        }
        DictionaryEntry entry{row.at(0).toString(), row.at(1).toString(), row.at(2).toString(),
                              row.at(3).toString(), row.at(4).toString(), row.at(5).toString(),
                              row.at(6).toString(), row.at(7).toString(), row.at(8).toString()};
        // Keys are lower-cased and rows are appended, so rows for "Lead" and "lead" collect as two
        // meanings under one key; m_entryCount counts rows, not distinct words.
        m_dictionary[entry.word.toLower()].append(entry);
        ++m_entryCount;
    }
    // Must come after the dictionary loop, since readLists checks each word against m_dictionary.
    m_toeic = readLists(table.value(QStringLiteral("toeic")).toArray(), media, QStringLiteral("toeic"));
    m_oxford = readLists(table.value(QStringLiteral("oxford")).toArray(), media, QStringLiteral("oxford"));

    const QJsonObject courses = ContentBuilder::loadTable(contentDir, QStringLiteral("courses.json"));
    for (const QJsonValue& courseValue : courses.value(QStringLiteral("courses")).toArray()) {
        const QJsonObject object = courseValue.toObject();
        Course course{object.value(QStringLiteral("course")).toString(),
                      object.value(QStringLiteral("title")).toString(),
                      object.value(QStringLiteral("description")).toString(),
                      {}};
        const QString slug = object.value(QStringLiteral("slug")).toString();
        const bool youtube = object.value(QStringLiteral("youtube")).toBool();
        int position = 0;
        for (const QJsonValue& episodeValue : object.value(QStringLiteral("episodes")).toArray()) {
            const QJsonObject ep = episodeValue.toObject();
            Episode episode;
            episode.title = ep.value(QStringLiteral("title")).toString();
            episode.link = ep.value(QStringLiteral("link")).toString();
            // Episode ids count from zero within each course: the third episode of slug "grammar"
            // gets "grammar-2".
            episode.id = QStringLiteral("%1-%2").arg(slug).arg(position);
            episode.topDescription = ep.value(QStringLiteral("top")).toString();
            episode.bottomDescription = ep.value(QStringLiteral("bottom")).toString();
            const QJsonArray paragraphs = ep.value(QStringLiteral("doc")).toArray();
            // Every episode gets a PDF recipe built from its doc paragraphs, titled with the
            // course and episode titles joined by a dash.
            const QString pdfKey = QStringLiteral("doc/%1/%2.pdf").arg(slug, episode.link);
            media.add(pdfKey,
                      QJsonObject{{QStringLiteral("kind"), QStringLiteral("pdf")},
                                  {QStringLiteral("title"), course.title + QStringLiteral(" — ") + episode.title},
                                  {QStringLiteral("paragraphs"), paragraphs}});
            episode.pdfLink = media.url(pdfKey);
            // Episodes of a course marked youtube take their link straight from the table and
            // register no video recipe; the others get a video recipe whose lines are the same
            // paragraphs used for the PDF.
            if (youtube) {
                episode.vdoLink = ep.value(QStringLiteral("video")).toString();
            } else {
                const QString videoKey = QStringLiteral("video/%1/%2.avi").arg(slug, episode.link);
                media.add(videoKey, QJsonObject{{QStringLiteral("kind"), QStringLiteral("video")},
                                                {QStringLiteral("title"), episode.title},
                                                {QStringLiteral("lines"), paragraphs}});
                episode.vdoLink = media.url(videoKey);
            }
            course.episodes.append(episode);
            ++position;
        }
        m_courses.append(course);
    }
    Q_UNUSED(publicBase);
}

QList<WordList> Vocabulary::readLists(const QJsonArray& lists, MediaLibrary& media, const QString& collection) {
    QList<WordList> result;
    for (const QJsonValue& listValue : lists) {
        const QJsonObject object = listValue.toObject();
        WordList list;
        list.name = object.value(QStringLiteral("name")).toString();
        list.title = object.value(QStringLiteral("title")).toString();
        for (const QJsonValue& word : object.value(QStringLiteral("words")).toArray()) {
            // The lookup lower-cases the word just as the dictionary keys are, so case differences
            // between a list and the dictionary are accepted; a missing word throws with the word
            // and the list named.
            if (!m_dictionary.contains(word.toString().toLower())) {
                vocabularyError(
                    QStringLiteral("word \"%1\" of list %2 has no dictionary entry").arg(word.toString(), list.name));
            }
            list.words.append(word.toString());
        }
        const QString key = QStringLiteral("image/vocab/%1.png").arg(list.name);
        // The card's subtitle counts the list's words, so a list of 25 words shows "25 words"; the
        // collection value tells toeic cards from oxford ones.
        media.add(key, QJsonObject{{QStringLiteral("kind"), QStringLiteral("card")},
                                   {QStringLiteral("title"), list.title},
                                   {QStringLiteral("subtitle"), QStringLiteral("%1 words").arg(list.words.size())},
                                   {QStringLiteral("collection"), collection}});
        list.image = media.url(key);
        result.append(list);
    }
    return result;
}

QList<DictionaryEntry> Vocabulary::meanings(const QString& word) const {
    // Trimming and lower-casing let " Apple " find the rows stored under "apple"; an unknown word
    // yields an empty list.
    return m_dictionary.value(word.trimmed().toLower());
}

const WordList* Vocabulary::findList(const QString& name) const {
    // TOEIC lists are searched before Oxford ones, so a name present in both resolves to the TOEIC
    // list.
    for (const QList<WordList>* lists : {&m_toeic, &m_oxford}) {
        for (const WordList& list : *lists) {
            if (list.name == name) {
                return &list;
            }
        }
    }
    return nullptr;
}

// Returns the first course whose requestName matches; the pointer stays valid only while m_courses
// is unchanged.
const Course* Vocabulary::findCourse(const QString& requestName) const {
    for (const Course& course : m_courses) {
        if (course.requestName == requestName) {
            return &course;
        }
    }
    return nullptr;
}

// Same scan as findCourse, but it matches on the course title.
const Course* Vocabulary::findCourseByTitle(const QString& title) const {
    for (const Course& course : m_courses) {
        if (course.title == title) {
            return &course;
        }
    }
    return nullptr;
}

} // namespace kobalin::service
