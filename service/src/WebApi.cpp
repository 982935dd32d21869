/*
 * Answers the web interface's POST endpoints by reading JSON bodies through RequestFields and
 * building replies with JsonArrayText and JsonObjectText. registerRoutes binds each path to a
 * handler. The catalogue, word-list, meaning and course handlers read only the Vocabulary. The
 * saved-word handlers call LearnerAccess::require with the body's id before reading or changing
 * the RecordStore. Every reply that is not an error is a JSON array at the top level, and a name
 * that matches no list, course or episode gives a 404 error reply.
 */
#include "WebApi.h"

#include "HttpFrontend.h"
#include "JsonText.h"
#include "LearnerAccess.h"
#include "RecordStore.h"
#include "content/Vocabulary.h"

namespace kobalin::service {

namespace {

// Shape shared by the save and delete endpoints: [{"status": status}], sent as an ordinary JSON
// reply even when the operation did not succeed.
Reply statusList(const QString& status) {
    return Reply::json(JsonArrayText().add(JsonObjectText().add(QStringLiteral("status"), status)).toJson());
}

} // namespace

WebApi::WebApi(const Vocabulary& vocabulary, RecordStore& store, const LearnerAccess& access)
    : m_vocabulary(vocabulary), m_store(store), m_access(access) {}

void WebApi::registerRoutes(HttpFrontend& frontend) {
    // Wraps a member pointer into a route handler; the two catalogue routes use their own lambdas
    // because listTitles takes the extra toeic flag.
    auto bind = [this](Reply (WebApi::*method)(const ApiRequest&)) { return memberHandler(this, method); };
    frontend.routePost(QStringLiteral("/api/app/toeic-vocab"),
                       [this](const ApiRequest& request) { return listTitles(request, true); });
    frontend.routePost(QStringLiteral("/api/app/oxford-vocab"),
                       [this](const ApiRequest& request) { return listTitles(request, false); });
    frontend.routePost(QStringLiteral("/api/app/get-vocab"), bind(&WebApi::listWords));
    frontend.routePost(QStringLiteral("/api/app/get-meaning"), bind(&WebApi::meaning));
    frontend.routePost(QStringLiteral("/api/app/saveword/get-saveword"), bind(&WebApi::savedWords));
    frontend.routePost(QStringLiteral("/api/app/word/save"), bind(&WebApi::saveWord));
    frontend.routePost(QStringLiteral("/api/app/word/delete"), bind(&WebApi::deleteWord));
    frontend.routePost(QStringLiteral("/api/app/course"), bind(&WebApi::course));
    frontend.routePost(QStringLiteral("/api/app/course-vdo"), bind(&WebApi::courseVideo));
}

Reply WebApi::listTitles(const ApiRequest& request, bool toeic) {
    // The catalogue request nests "request" twice: {"request": {"request": {"userID": ...}}}.
    RequestFields::fromBody(request.body).nested(QStringLiteral("request")).textOrNull(QStringLiteral("userID"));
    JsonArrayText list;
    // Each list contributes one object with image, name and title, in the order the vocabulary
    // returns them.
    for (const WordList& wordList : toeic ? m_vocabulary.toeicLists() : m_vocabulary.oxfordLists()) {
        list.add(JsonObjectText()
                     .add(QStringLiteral("image"), wordList.image)
                     .add(QStringLiteral("name"), wordList.name)
                     .add(QStringLiteral("title"), wordList.title));
    }
    return Reply::json(list.toJson());
}

Reply WebApi::listWords(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    fields.text(QStringLiteral("id"));
    const QString name = fields.text(QStringLiteral("name"));
    // The list is looked up by the body's name; an unknown name becomes a 404 whose message quotes
    // it.
    const WordList* list = m_vocabulary.findList(name);
    if (!list) {
        return Reply::error(404, QStringLiteral("no word list \"%1\"").arg(name));
    }
    JsonArrayText words;
    for (const QString& word : list->words) {
        words.add(JsonObjectText().add(QStringLiteral("word"), word));
    }
    // Shape: [{"name", "title", "data": [{"word": w}, ...]}], a one-element array wrapping the
    // list.
    return Reply::json(JsonArrayText()
                           .add(JsonObjectText()
                                    .add(QStringLiteral("name"), list->name)
                                    .add(QStringLiteral("title"), list->title)
                                    .add(QStringLiteral("data"), words))
                           .toJson());
}

Reply WebApi::meaning(const ApiRequest& request) {
    const QString word = RequestFields::fromBody(request.body).text(QStringLiteral("word"));
    JsonArrayText entries;
    // When meanings returns no entries the reply is an empty array, not an error.
    for (const DictionaryEntry& entry : m_vocabulary.meanings(word)) {
        // The single forms field is placed under the key that matches pos. A noun's forms go to
        // pluralForm, an adjective's to comparisonForm and a verb's to verbForm, and the other two
        // keys stay empty. Any other pos leaves all three empty.
        entries.add(JsonObjectText()
                        .add(QStringLiteral("entry"), entry.word)
                        .add(QStringLiteral("antonym"), entry.antonym)
                        .add(QStringLiteral("comparisonForm"),
                             entry.pos == QLatin1String("adjective") ? entry.forms : QString())
                        .add(QStringLiteral("ipa"), entry.ipa)
                        .add(QStringLiteral("pluralForm"), entry.pos == QLatin1String("noun") ? entry.forms : QString())
                        .add(QStringLiteral("pos"), entry.pos)
                        .add(QStringLiteral("pronunciation"), entry.pronunciation)
                        .add(QStringLiteral("synonym"), entry.synonym)
                        .add(QStringLiteral("translation"), entry.translation)
                        .add(QStringLiteral("example"), entry.example)
                        .add(QStringLiteral("verbForm"), entry.pos == QLatin1String("verb") ? entry.forms : QString()));
    }
    return Reply::json(entries.toJson());
}

Reply WebApi::savedWords(const ApiRequest& request) {
    const QString id = RequestFields::fromBody(request.body).text(QStringLiteral("id"));
    // Runs before the store is read; the body's id is handed to LearnerAccess together with the
    // request.
    m_access.require(request, id);
    JsonArrayText words;
    // Each word is nested twice: [{"data": [{"word": {"vocab": w}}, ...]}].
    for (const QString& word : m_store.savedWords(id)) {
        words.add(JsonObjectText().add(QStringLiteral("word"), JsonObjectText().add(QStringLiteral("vocab"), word)));
    }
    return Reply::json(JsonArrayText().add(JsonObjectText().add(QStringLiteral("data"), words)).toJson());
}

Reply WebApi::saveWord(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    // All fields are read before the id check, and the word is trimmed of surrounding whitespace
    // before it reaches the store.
    const QString word = fields.nonEmptyText(QStringLiteral("word")).trimmed();
    const QString id = fields.textOrNull(QStringLiteral("id"));
    const QString displayName = fields.textOrNull(QStringLiteral("displayName"));
    const QString picture = fields.textOrNull(QStringLiteral("picture"));
    // An empty id (isEmpty also covers a null string) is answered with a status text, not an HTTP
    // error, and the store is not touched.
    if (id.isEmpty()) {
        return statusList(QStringLiteral("Fail : User Not Login"));
    }
    m_access.require(request, id);
    // A false return from the store still produces a status list, carrying a different status text
    // instead of success.
    if (!m_store.saveWord(id, word, displayName, picture)) {
        return statusList(QStringLiteral("คำนี้อยู่ในรายการคำศัพท์ที่บันทึกไว้แล้ว"));
    }
    return statusList(QStringLiteral("success"));
}

Reply WebApi::deleteWord(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    const QString word = fields.nonEmptyText(QStringLiteral("word")).trimmed();
    const QString id = fields.textOrNull(QStringLiteral("id"));
    if (id.isEmpty()) {
        return statusList(QStringLiteral("Fail : User Not Login"));
    }
    m_access.require(request, id);
    // Same pattern as saveWord: a false return from deleteWord is reported as a status text, not
    // as an error code.
    if (!m_store.deleteWord(id, word)) {
        return statusList(QStringLiteral("ไม่พบคำนี้ในรายการคำศัพท์ที่บันทึกไว้"));
    }
    return statusList(QStringLiteral("success"));
}

Reply WebApi::course(const ApiRequest& request) {
    const QString name = RequestFields::fromBody(request.body).text(QStringLiteral("course"));
    // Courses are found here by the body's course name, while courseVideo finds them by title.
    const Course* course = m_vocabulary.findCourse(name);
    if (!course) {
        return Reply::error(404, QStringLiteral("no course \"%1\"").arg(name));
    }
    JsonArrayText episodes;
    for (const Episode& episode : course->episodes) {
        episodes.add(JsonObjectText()
                         .add(QStringLiteral("title"), episode.title)
                         .add(QStringLiteral("link"), episode.link)
                         .add(QStringLiteral("id"), episode.id));
    }
    // Shape: [{"title", "description", "list": [{"title", "link", "id"}, ...]}].
    return Reply::json(JsonArrayText()
                           .add(JsonObjectText()
                                    .add(QStringLiteral("title"), course->title)
                                    .add(QStringLiteral("description"), course->description)
                                    .add(QStringLiteral("list"), episodes))
                           .toJson());
}

Reply WebApi::courseVideo(const ApiRequest& request) {
    const RequestFields fields = RequestFields::fromBody(request.body);
    fields.textOrNull(QStringLiteral("id"));
    const QString videoName = fields.text(QStringLiteral("vdoName"));
    const QString courseName = fields.text(QStringLiteral("courseName"));
    const Course* course = m_vocabulary.findCourseByTitle(courseName);
    if (!course) {
        return Reply::error(404, QStringLiteral("no course titled \"%1\"").arg(courseName));
    }
    // vdoName is compared with the link field that the course endpoint lists for each episode; the
    // first match wins.
    for (const Episode& episode : course->episodes) {
        if (episode.link == videoName) {
            return Reply::json(
                JsonArrayText()
                    .add(JsonObjectText().add(
                        QStringLiteral("data"),
                        JsonArrayText().add(JsonObjectText()
                                                .add(QStringLiteral("vdoLink"), episode.vdoLink)
                                                .add(QStringLiteral("topDescription"), episode.topDescription)
                                                .add(QStringLiteral("PDFlink"), episode.pdfLink)
                                                .add(QStringLiteral("bottomDescription"), episode.bottomDescription))))
                    .toJson());
        }
    }
    // Reached when the course exists but no episode's link equals vdoName; the message quotes both
    // names.
    return Reply::error(404, QStringLiteral("no episode \"%1\" in \"%2\"").arg(videoName, courseName));
}

} // namespace kobalin::service
