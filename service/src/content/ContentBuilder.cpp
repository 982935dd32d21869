/*
 * Builds the whole catalog of practice content from two JSON tables in the content directory: two
 * listening tests, two reading tests and three quizzes for each of the seven parts. build() loads
 * the tables into member arrays that every section builder reads, so it must run before them. Each
 * builder turns table rows into numbered QuestionItems grouped in SectionItems, and registers the
 * pictures and audio those questions need with the MediaLibrary as recipes under a key, getting
 * back a URL. Answer positions come from a hash seeded with the content id and question number, so
 * a rebuild gives the same tests. Bad table content raises std::runtime_error.
 */
#include "content/ContentBuilder.h"

#include "media/MediaLibrary.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QStringList>

#include <stdexcept>

namespace kobalin::service {

namespace {

// Line break as the application's text display expects it: the two characters backslash and n.
const QString br = QStringLiteral("\\n");
// Maps a 0-based choice position to its letter: 0 is A, 3 is D. Every builder indexes it with
// positions below four.
const QString letters = QStringLiteral("ABCD");

// Every validation failure in this file ends here, so a bad table stops the build with a
// std::runtime_error whose text starts with "content: ".
[[noreturn]] void contentError(const QString& message) {
    throw std::runtime_error("content: " + message.toStdString());
}

// Deterministic hash (FNV-1a) so that answer positions are the same on every start.
quint32 stableHash(const QString& text) {
    // Starting value of the hash; the multiply below wraps modulo 2^32, which is defined behaviour
    // for unsigned arithmetic.
    quint32 hash = 2166136261u;
    for (const QChar c : text) {
        // Hashes UTF-16 code units one at a time, so the same text always gives the same value
        // regardless of locale or process.
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

// A table value is either a plain string or an [English, Thai, ...] array; this returns the
// English form. A non-string, non-array value gives an empty string.
QString en(const QJsonValue& value) {
    return value.isArray() ? value.toArray().at(0).toString() : value.toString();
}

QString th(const QJsonValue& value) {
    // The Thai form is element 1 of an array of two or more; a plain string or a one-element array
    // falls back to the English text, so untranslated entries still show something.
    if (value.isArray() && value.toArray().size() > 1) {
        return value.toArray().at(1).toString();
    }
    return en(value);
}

// Replaces every "{key}" placeholder with its value, e.g. "{name} lives in {city}" with name=Ann,
// city=Rome gives "Ann lives in Rome". Placeholders with no matching key stay as written.
QString fill(QString text, const QHash<QString, QString>& values) {
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
    }
    return text;
}

// Zero-pads to three digits so media keys sort by number: 7 gives "007", 32 gives "032".
QString pad3(int number) {
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

// Formats a choice as the answer scripts show it, e.g. index 1 and "At noon." gives "(B) At
// noon.".
QString choiceLine(int index, const QString& text) {
    return QStringLiteral("(%1) %2").arg(letters.at(index)).arg(text);
}

// Places the correct text among the distractors at a position chosen by the seed; returns the position (0-based).
int placeChoices(const QString& seed, const QString& correct, const QStringList& distractors, int count,
                 QStringList& out) {
    // The position is the seed's hash modulo count, so the same seed always puts the correct text
    // in the same slot. Builders call this twice with one seed, for the English and the Thai
    // lists, so both lists line up.
    const int position = static_cast<int>(stableHash(seed) % static_cast<quint32>(count));
    out.clear();
    int next = 0;
    for (int i = 0; i < count; ++i) {
        // Distractors fill the other slots in their given order. For example, with position 2 and
        // distractors x, y, z, the result is x, y, correct, z.
        out.append(i == position ? correct : distractors.value(next++));
    }
    return position;
}

QString speakerLabel(const QString& voice) {
    // Voices starting with f or m are women and men. A longer voice name (e.g. "f2") marks a
    // second speaker of that sex and gets "W2"/"M2". Any other voice is the narrator "N".
    if (voice.startsWith(QLatin1Char('f'))) {
        return voice.size() > 1 ? QStringLiteral("W2") : QStringLiteral("W");
    }
    if (voice.startsWith(QLatin1Char('m'))) {
        return voice.size() > 1 ? QStringLiteral("M2") : QStringLiteral("M");
    }
    return QStringLiteral("N");
}

// One spoken segment of an audio recipe: which voice reads the text, followed by a pause in
// milliseconds.
QJsonObject speech(const QString& voice, const QString& text, int pauseMs) {
    return QJsonObject{
        {QStringLiteral("voice"), voice}, {QStringLiteral("text"), text}, {QStringLiteral("pause"), pauseMs}};
}

// Refers to an already registered audio clip by its media key, so the test programme reuses
// question audio instead of repeating the speech.
QJsonObject clip(const QString& key, int pauseMs) {
    return QJsonObject{{QStringLiteral("clip"), key}, {QStringLiteral("pause"), pauseMs}};
}

// Wraps spoken parts and clips into the recipe the MediaLibrary receives for an audio key.
QJsonObject audioRecipe(const QJsonArray& parts) {
    return QJsonObject{{QStringLiteral("kind"), QStringLiteral("audio")}, {QStringLiteral("parts"), parts}};
}

// Name, Thai name and spoken directions of a test part. The array is indexed by part number, so
// slot 0 is an empty placeholder and parts 1 to 7 are at their own numbers.
struct PartInfo {
    const char* name;
    const char* thaiName;
    const char* direction;
};

const PartInfo partInfo[8] = {
    {"", "", ""},
    {"Photographs", "ภาพถ่าย",
     "Part 1. Directions: For each question you will hear four statements about a picture. Choose the statement "
     "that best describes what you see in the picture."},
    {"Question-Response", "คำถาม-คำตอบ",
     "Part 2. Directions: You will hear a question or statement and three responses. Choose the best response to "
     "the question or statement."},
    {"Conversations", "บทสนทนา",
     "Part 3. Directions: You will hear some conversations between two or more people. Answer three questions "
     "about what the speakers say in each conversation."},
    {"Talks", "บทพูดสั้น",
     "Part 4. Directions: You will hear some talks given by a single speaker. Answer three questions about what "
     "the speaker says in each talk."},
    {"Incomplete Sentences", "เติมประโยคให้สมบูรณ์",
     "Part 5. Directions: A word or phrase is missing in each of the sentences below. Select the best answer to "
     "complete the sentence."},
    {"Text Completion", "เติมข้อความให้สมบูรณ์",
     "Part 6. Directions: Read the texts that follow. A word, phrase or sentence is missing in parts of each text. "
     "Select the best answer to complete the text."},
    {"Reading Comprehension", "การอ่านเพื่อความเข้าใจ",
     "Part 7. Directions: Read the texts that follow. Each text or set of texts is followed by several questions. "
     "Select the best answer for each question."},
};

// Pairs a sentence kind tag from the table ("k" field) with the English and Thai explanation
// templates for that kind.
struct KindExplanation {
    const char* kind;
    const char* english;
    const char* thai;
};

// Explanations of the incomplete-sentence questions by the kind of gap; %1 is the correct word or phrase.
const KindExplanation kindExplanations[] = {
    {"noun",
     "The blank is in a noun position (after an article, an adjective or a possessive), so the noun \"%1\" is needed.",
     "ช่องว่างอยู่ในตำแหน่งของคำนาม (หลัง a/an/the คำคุณศัพท์ หรือคำแสดงความเป็นเจ้าของ) จึงต้องใช้คำนาม \"%1\""},
    {"verb", "The sentence still needs its main verb, and \"%1\" agrees with the subject.",
     "ประโยคยังขาดกริยาแท้ และ \"%1\" สอดคล้องกับประธานของประโยค"},
    {"adj",
     "An adjective is needed to describe the noun (or to follow a linking verb such as be or seem), so \"%1\" is "
     "correct.",
     "ต้องใช้คำคุณศัพท์เพื่อขยายคำนาม (หรือตามหลังกริยาเชื่อม เช่น be, seem) จึงตอบ \"%1\""},
    {"adv", "An adverb is needed to modify the verb, adjective or whole clause, so \"%1\" is correct.",
     "ต้องใช้คำกริยาวิเศษณ์เพื่อขยายกริยา คำคุณศัพท์ หรือทั้งประโยค จึงตอบ \"%1\""},
    {"prep", "Only the preposition \"%1\" fits the meaning and the noun phrase that follows it.",
     "มีเพียงคำบุพบท \"%1\" ที่เข้ากับความหมายและคำนามวลีที่ตามมา"},
    {"conj", "The two clauses need a connector with the right meaning; \"%1\" expresses the relationship between them.",
     "ต้องใช้คำเชื่อมที่มีความหมายถูกต้องเพื่อเชื่อมสองอนุประโยค ซึ่งคือ \"%1\""},
    {"pronoun", "The pronoun must match the noun it refers to and its role in the sentence, so \"%1\" is correct.",
     "คำสรรพนามต้องสอดคล้องกับคำนามที่อ้างถึงและหน้าที่ในประโยค จึงตอบ \"%1\""},
    {"tense", "The time expression in the sentence decides the tense of the verb, so \"%1\" is correct.",
     "คำบอกเวลาในประโยคเป็นตัวกำหนด tense ของกริยา จึงตอบ \"%1\""},
    {"vocab", "All four choices are the same part of speech; only \"%1\" makes sense in this context.",
     "ตัวเลือกทั้งสี่เป็นคำชนิดเดียวกัน มีเพียง \"%1\" ที่มีความหมายเหมาะสมกับบริบท"},
    {"compare", "The sentence compares things, so the comparative or superlative form \"%1\" is needed.",
     "ประโยคนี้มีการเปรียบเทียบ จึงต้องใช้รูปเปรียบเทียบขั้นกว่าหรือขั้นสูงสุด \"%1\""},
    {"relative", "A relative pronoun is needed to introduce the clause that describes the noun before it: \"%1\".",
     "ต้องใช้ relative pronoun เพื่อนำอนุประโยคที่ขยายคำนามข้างหน้า คือ \"%1\""},
    {"passive", "The subject receives the action, so the passive form \"%1\" is needed.",
     "ประธานเป็นผู้ถูกกระทำ จึงต้องใช้รูป passive \"%1\""},
    {"verbform",
     "The word before the blank decides the verb form (to-infinitive, -ing or base form), so \"%1\" is correct.",
     "คำที่อยู่หน้าช่องว่างเป็นตัวกำหนดรูปกริยา (to + V, V-ing หรือ V1) จึงตอบ \"%1\""},
};

// Linear search over the fixed explanation table. A kind that is not listed stops the build
// instead of producing a question with no explanation.
QPair<QString, QString> explainKind(const QString& kind, const QString& answer) {
    for (const KindExplanation& entry : kindExplanations) {
        if (kind == QLatin1String(entry.kind)) {
            return {QString::fromUtf8(entry.english).arg(answer), QString::fromUtf8(entry.thai).arg(answer)};
        }
    }
    contentError(QStringLiteral("unknown sentence kind %1").arg(kind));
}

// The slot values of one filler of a template, in both languages.
struct FilledSlots {
    // Slot name to the English text of the chosen value, used to fill "{slot}" placeholders in
    // English lines.
    QHash<QString, QString> english;
    QHash<QString, QString> thai;
    // Slot name to the chosen value's index in the slot's array; answer questions use it to find
    // the correct value and pick distractors next to it.
    QHash<QString, int> index;
};

// Resolves one variant of a template. Each filler object maps slot names to indexes into that
// slot's value array. The filler index wraps modulo the number of fillers, so filler 2 of a
// two-filler template is filler 0.
FilledSlots fillSlots(const QJsonObject& templ, int fillerIndex) {
    const QJsonObject slotTable = templ.value(QStringLiteral("slots")).toObject();
    const QJsonArray fillers = templ.value(QStringLiteral("fillers")).toArray();
    if (fillers.isEmpty()) {
        // A template with no fillers yields no slot values, so its placeholders are left unfilled
        // by fill().
        return {};
    }
    const QJsonObject filler = fillers.at(fillerIndex % fillers.size()).toObject();
    FilledSlots filled;
    for (auto it = slotTable.begin(); it != slotTable.end(); ++it) {
        const QJsonArray values = it.value().toArray();
        // A slot the filler does not mention takes value 0.
        const int index = filler.value(it.key()).toInt(0);
        // Example: slot "place" with values [a, b, c] and filler {"place": 2} picks c; an index of
        // 3 or -1 stops the build.
        if (index < 0 || index >= values.size()) {
            contentError(QStringLiteral("filler index out of range for slot %1 of %2")
                             .arg(it.key(), templ.value(QStringLiteral("id")).toString()));
        }
        filled.english.insert(it.key(), en(values.at(index)));
        filled.thai.insert(it.key(), th(values.at(index)));
        filled.index.insert(it.key(), index);
    }
    return filled;
}

// A question of a template: its text, four choices (English), the correct position and the explanation.
struct TemplateQuestion {
    QString text;
    QString textThai;
    QStringList choices;
    QStringList choicesThai;
    int correct = 0;
    QString why;
    QString whyThai;
};

// Builds one question of a template in both languages. A question with a "slot" asks which value
// of that slot was used, so its choices come from the slot's value list. Otherwise it carries four
// fixed choices and a fixed answer.
TemplateQuestion templateQuestion(const QJsonObject& templ, const QJsonObject& question, const FilledSlots& filled,
                                  const QString& seed) {
    TemplateQuestion out;
    out.text = fill(en(question.value(QStringLiteral("q"))), filled.english);
    out.textThai = fill(th(question.value(QStringLiteral("q"))), filled.thai);
    out.why = fill(en(question.value(QStringLiteral("why"))), filled.english);
    out.whyThai = fill(th(question.value(QStringLiteral("why"))), filled.thai);
    if (question.contains(QStringLiteral("slot"))) {
        const QString slot = question.value(QStringLiteral("slot")).toString();
        const QJsonArray values = templ.value(QStringLiteral("slots")).toObject().value(slot).toArray();
        // Four values are needed so the three distractors taken after the correct value are all
        // different from it and from each other.
        if (values.size() < 4 || !filled.index.contains(slot)) {
            contentError(QStringLiteral("slot %1 of %2 needs at least four values")
                             .arg(slot, templ.value(QStringLiteral("id")).toString()));
        }
        // A slot value is [text, Thai] or [text, Thai, choice wording, Thai choice wording]: answer choices
        // paraphrase what was said, as they do in the real test.
        auto choiceText = [](const QJsonValue& value) {
            const QJsonArray parts = value.toArray();
            return parts.size() > 2 ? parts.at(2).toString() : en(value);
        };
        auto choiceThai = [](const QJsonValue& value) {
            const QJsonArray parts = value.toArray();
            return parts.size() > 3 ? parts.at(3).toString() : th(value);
        };
        // Distractors are the next three values after the correct one, wrapping around. With five
        // values and correct index 3, they are indexes 4, 0 and 1.
        const int correctIndex = filled.index.value(slot);
        QStringList distractors;
        QStringList distractorsThai;
        for (int step = 1; distractors.size() < 3; ++step) {
            const QJsonValue value = values.at((correctIndex + step) % values.size());
            distractors.append(choiceText(value));
            distractorsThai.append(choiceThai(value));
        }
        // Seeded the same way as the English list, so both lists put the correct wording in the
        // same position.
        out.correct = placeChoices(seed, choiceText(values.at(correctIndex)), distractors, 4, out.choices);
        placeChoices(seed, choiceThai(values.at(correctIndex)), distractorsThai, 4, out.choicesThai);
    } else {
        const QJsonArray choices = question.value(QStringLiteral("choices")).toArray();
        if (choices.size() != 4) {
            contentError(QStringLiteral("a fixed question of %1 needs four choices")
                             .arg(templ.value(QStringLiteral("id")).toString()));
        }
        for (const QJsonValue& choice : choices) {
            // Fixed choices may contain placeholders too, filled with the same variant as the
            // question text.
            out.choices.append(fill(en(choice), filled.english));
            out.choicesThai.append(fill(th(choice), filled.thai));
        }
        // The fixed answer is a 0-based position, the same convention placeChoices returns;
        // questionFrom adds one for correctIndex.
        out.correct = question.value(QStringLiteral("answer")).toInt();
    }
    return out;
}

QString explanationBlock(const QString& english, const QString& thai) {
    // Joins the English and Thai explanations with the app's literal line-break marker.
    return QStringLiteral("Explanation: ") + english + br + QStringLiteral("อธิบาย: ") + thai;
}

// The script of a spoken question and its translation, each followed by a blank line.
QString scriptBlock(const QStringList& script, const QStringList& scriptThai) {
    // Lines are joined with the literal backslash-n marker. The trailing double break separates
    // the script from whatever the caller appends.
    return QStringLiteral("Script:") + br + script.join(br) + br + br + QStringLiteral("คำแปล:") + br +
           scriptThai.join(br) + br + br;
}

// The recipe of a document picture: the lines as written, or their Thai translation.
QJsonObject documentRecipe(const QString& docType, const QStringList& lines, bool thai) {
    // The MediaLibrary draws a document picture from this recipe. docType labels the kind of text
    // and lines are its content.
    QJsonObject recipe{{QStringLiteral("kind"), QStringLiteral("document")},
                       {QStringLiteral("docType"), docType},
                       {QStringLiteral("lines"), QJsonArray::fromStringList(lines)}};
    if (thai) {
        recipe.insert(QStringLiteral("thai"), true);
    }
    return recipe;
}

// The media key of a media address (the part after "/media/").
QString mediaKeyOf(const QString& url) {
    // Takes everything after the "/media/" segment of a URL from media(), which gives the key that
    // clip() refers to.
    return url.mid(url.indexOf(QStringLiteral("/media/")) + 7);
}

// Listening questions whose four choices are only heard: the choices read "Choice A" ... "Choice D".
void setHeardChoices(QuestionItem& question) {
    // Part 1 and Part 2 choices are only spoken, so the screen shows placeholder labels while the
    // real wording stays in the audio and answer script.
    for (int i = 0; i < 4; ++i) {
        question.choices[i] = QStringLiteral("Choice %1").arg(letters.at(i));
    }
}

// A question built from a template question: its text, choices and correct answer.
QuestionItem questionFrom(const TemplateQuestion& tq, const QString& contentId, int number) {
    QuestionItem question;
    question.contentId = contentId;
    question.number = number;
    question.quizQuestion = tq.text;
    for (int i = 0; i < 4; ++i) {
        question.choices[i] = tq.choices.at(i);
    }
    // correctIndex is 1-based while tq.correct is 0-based: position 2 becomes 3, shown as "(C)
    // ...".
    question.correctIndex = tq.correct + 1;
    question.correctChoice = choiceLine(tq.correct, tq.choices.at(tq.correct));
    return question;
}

// Consecutive table rows: range(3, 4) gives 3, 4, 5, 6. Builders pass from = test or quiz offset
// so different tests draw different rows.
QList<int> range(int from, int count) {
    QList<int> items;
    for (int i = 0; i < count; ++i) {
        items.append(from + i);
    }
    return items;
}

// Pairs each item with the same filler index.
QList<QPair<int, int>> withFiller(const QList<int>& items, int filler) {
    QList<QPair<int, int>> picks;
    for (const int item : items) {
        picks.append({item, filler});
    }
    return picks;
}

// An empty section of a part, named and directed as the part is.
SectionItem partSection(const QString& contentId, int part) {
    SectionItem section;
    section.id = contentId;
    // The "Part N" name format matters: listeningTest reads the part number back with name.mid(5),
    // so "Part 3" yields 3.
    section.name = QStringLiteral("Part %1").arg(part);
    section.direction = QString::fromUtf8(partInfo[part].direction);
    return section;
}

// Collects the questions of several sections into one section of the given part, used for quizzes,
// which show a single section.
SectionItem mergeSections(const QList<SectionItem>& sections, const QString& id, int part) {
    SectionItem merged = partSection(id, part);
    for (const SectionItem& section : sections) {
        merged.questions.append(section.questions);
    }
    return merged;
}

} // namespace

// The MediaLibrary is held by reference and must outlive the builder, because every media() call
// writes into it.
ContentBuilder::ContentBuilder(QString contentDir, QString legacyBase, MediaLibrary& media)
    : m_contentDir(std::move(contentDir)), m_legacyBase(std::move(legacyBase)), m_media(media) {}

// Reads one table and requires a top-level JSON object. A missing file, a parse error (reported
// with its byte offset) or a non-object document all stop the build.
QJsonObject ContentBuilder::loadTable(const QString& contentDir, const QString& name) {
    QFile file(contentDir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) {
        contentError(QStringLiteral("cannot open %1").arg(file.fileName()));
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        contentError(QStringLiteral("%1 is not a JSON object: %2 at %3")
                         .arg(file.fileName(), error.errorString())
                         .arg(error.offset));
    }
    return document.object();
}

// The first recipe registered under a key wins. Builders reuse a key when they need the same
// picture or clip, e.g. one photo image per scene id across tests and quizzes.
QString ContentBuilder::media(const QString& key, const QJsonObject& recipe) {
    if (!m_media.contains(key)) {
        m_media.add(key, recipe);
    }
    return m_media.url(key);
}

// Example: content id "LC-Test-01" and name "q007" give "audio/LC-Test-01/q007." followed by the
// library's audio extension.
QString ContentBuilder::audioKey(const QString& contentId, const QString& name) const {
    return QStringLiteral("audio/%1/%2.%3").arg(contentId, name, m_media.audioExtension());
}

Catalog ContentBuilder::build() {
    const QJsonObject listening = loadTable(m_contentDir, QStringLiteral("listening.json"));
    const QJsonObject reading = loadTable(m_contentDir, QStringLiteral("reading.json"));
    // These member arrays are the shared state that every section builder reads by index, so they
    // must be set before any test or quiz is built.
    m_photos = listening.value(QStringLiteral("photos")).toArray();
    m_responses = listening.value(QStringLiteral("responses")).toArray();
    m_conversations = listening.value(QStringLiteral("conversations")).toArray();
    m_talks = listening.value(QStringLiteral("talks")).toArray();
    m_sentences = reading.value(QStringLiteral("sentences")).toArray();
    m_completions = reading.value(QStringLiteral("completions")).toArray();
    m_passages = reading.value(QStringLiteral("passages")).toArray();
    // The minimums match the rows the two tests consume: photos 0-11 (six per test), responses
    // 0-49, sentences 0-59, completions 0-7, and all conversations and talks in each test. Quizzes
    // then start past those rows and wrap modulo the table size.
    if (m_photos.size() < 12 || m_responses.size() < 50 || m_conversations.size() < 13 || m_talks.size() < 10 ||
        m_sentences.size() < 60 || m_completions.size() < 8) {
        contentError(QStringLiteral("the tables are too small for two tests of each section"));
    }

    Catalog catalog;
    // Tests are appended as Listening 1, Reading 1, Listening 2, Reading 2. Quizzes follow part by
    // part, three per part.
    for (int n = 1; n <= 2; ++n) {
        catalog.tests.append(listeningTest(n));
        catalog.tests.append(readingTest(n));
    }
    for (int part = 1; part <= 7; ++part) {
        for (int number = 1; number <= 3; ++number) {
            catalog.quizzes.append(quiz(part, number));
        }
    }
    return catalog;
}

// Part 1 questions: one scene per item, a statement for each of four choices, a picture and one
// audio clip. A new section starts whenever the last one holds perSection questions; quizzes pass
// 100 to keep a single section.
QList<SectionItem> ContentBuilder::photoSections(const QString& contentId, int first, const QList<int>& items,
                                                 int perSection) {
    QList<SectionItem> sections;
    int number = first;
    for (const int item : items) {
        // Items past the end of the table wrap around, so quiz rows 12 to 23 still map to scenes.
        const QJsonObject scene = m_photos.at(item % m_photos.size()).toObject();
        const QString sceneId = scene.value(QStringLiteral("id")).toString();
        const bool person = scene.value(QStringLiteral("kind")).toString() == QLatin1String("person");
        // The correct statement and three statements taken from other scenes of the same kind.
        auto statement = [&](const QJsonObject& other, bool thai) {
            if (person) {
                const QString subject =
                    thai ? th(scene.value(QStringLiteral("subject"))) : en(scene.value(QStringLiteral("subject")));
                const QString action =
                    thai ? th(other.value(QStringLiteral("action"))) : en(other.value(QStringLiteral("action")));
                return thai ? subject + action : subject + QLatin1Char(' ') + action + QLatin1Char('.');
            }
            return thai ? th(other.value(QStringLiteral("statement"))) : en(other.value(QStringLiteral("statement")));
        };
        QStringList distractors;
        QStringList distractorsThai;
        // Walks the table in strides of five from the current scene. It stops after three times
        // the table size so a table with too few scenes of the same kind ends the loop, then fails
        // below.
        for (int step = 1; distractors.size() < 3 && step < m_photos.size() * 3; ++step) {
            const QJsonObject other = m_photos.at((item + step * 5) % m_photos.size()).toObject();
            if (other.value(QStringLiteral("kind")) != scene.value(QStringLiteral("kind")) ||
                other.value(QStringLiteral("id")) == scene.value(QStringLiteral("id"))) {
                continue;
            }
            const QString text = statement(other, false);
            // Distinct statements only, so two scenes with the same action cannot give duplicate
            // choices.
            if (!distractors.contains(text)) {
                distractors.append(text);
                distractorsThai.append(statement(other, true));
            }
        }
        if (distractors.size() < 3) {
            contentError(QStringLiteral("not enough scenes of the kind of %1").arg(sceneId));
        }
        QStringList statements;
        QStringList statementsThai;
        // Seed is the content id followed by the question number, e.g. "LC-Test-01" + "3" gives
        // "LC-Test-013", so each question of each test has its own fixed answer position.
        const QString seed = contentId + QString::number(number);
        const int correct = placeChoices(seed, statement(scene, false), distractors, 4, statements);
        placeChoices(seed, statement(scene, true), distractorsThai, 4, statementsThai);

        QuestionItem question;
        question.contentId = contentId;
        question.number = number;
        // The image key uses only the scene id, so the same scene shares one picture wherever it
        // appears.
        question.imgUrl = media(QStringLiteral("image/photo/%1.png").arg(sceneId),
                                QJsonObject{{QStringLiteral("kind"), QStringLiteral("scene")},
                                            {QStringLiteral("background"), scene.value(QStringLiteral("background"))},
                                            {QStringLiteral("draw"), scene.value(QStringLiteral("draw"))}});
        question.quizQuestion = QStringLiteral("Look at the picture and choose the statement that best describes it.");
        setHeardChoices(question);
        // Stored 1-based; correctChoice keeps the letter and full statement for the answer screen.
        question.correctIndex = correct + 1;
        question.correctChoice = choiceLine(correct, statements.at(correct));

        QJsonArray parts{speech(QStringLiteral("n"), QStringLiteral("Number %1.").arg(number), 600),
                         speech(QStringLiteral("n"),
                                QStringLiteral("Look at the picture marked number %1 in your test book.").arg(number),
                                900)};
        // Statements about people are read by a woman's voice, other scenes by a man's.
        const QString voice = person ? QStringLiteral("f") : QStringLiteral("m");
        QStringList script;
        QStringList scriptThai;
        for (int i = 0; i < 4; ++i) {
            parts.append(speech(voice, QStringLiteral("%1. %2").arg(letters.at(i)).arg(statements.at(i)), 900));
            script.append(choiceLine(i, statements.at(i)));
            scriptThai.append(choiceLine(i, statementsThai.at(i)));
        }
        const QString key = audioKey(contentId, QStringLiteral("q") + pad3(number));
        question.questionAudio = media(key, audioRecipe(parts));
        question.answerScript =
            scriptBlock(script, scriptThai) +
            explanationBlock(QStringLiteral("The picture shows this scene: %1 Statement (%2) describes it; the other "
                                            "statements mention actions or objects that are not in the picture.")
                                 .arg(statements.at(correct))
                                 .arg(letters.at(correct)),
                             QStringLiteral("ภาพแสดงว่า %1 ซึ่งตรงกับข้อ (%2) ส่วนตัวเลือกอื่นกล่าวถึงการกระทำหรือสิ่งของที่"
                                            "ไม่ปรากฏในภาพ")
                                 .arg(statementsThai.at(correct))
                                 .arg(letters.at(correct)));

        // Opens a new Part 1 section on the first question and each time the current one is full.
        // With six items and perSection 6 a test gets one section.
        if (sections.isEmpty() || sections.last().questions.size() >= perSection) {
            sections.append(partSection(contentId, 1));
        }
        sections.last().questions.append(question);
        ++number;
    }
    return sections;
}

// Part 2 questions: a spoken question and three spoken answers. sizes gives the length of each
// section in turn; sections past the list are capped at 1000.
QList<SectionItem> ContentBuilder::responseSections(const QString& contentId, int first, const QList<int>& items,
                                                    const QList<int>& sizes) {
    QList<SectionItem> sections;
    int number = first;
    for (const int item : items) {
        const QJsonObject entry = m_responses.at(item % m_responses.size()).toObject();
        const QString type = entry.value(QStringLiteral("type")).toString();
        // Distractors: answers to questions of another type, the usual trap of this part.
        QStringList distractors;
        QStringList distractorsThai;
        // Strides of seven through the table and skips rows of the same question type, so the
        // distractors answer a different kind of question. The loop gives up after one pass of the
        // table.
        for (int step = 1; distractors.size() < 2 && step < m_responses.size(); ++step) {
            const QJsonObject other = m_responses.at((item + step * 7) % m_responses.size()).toObject();
            if (other.value(QStringLiteral("type")).toString() == type) {
                continue;
            }
            distractors.append(en(other.value(QStringLiteral("a"))));
            distractorsThai.append(th(other.value(QStringLiteral("a"))));
        }
        QStringList answers;
        QStringList answersThai;
        const QString seed = contentId + QString::number(number);
        const int correct = placeChoices(seed, en(entry.value(QStringLiteral("a"))), distractors, 3, answers);
        placeChoices(seed, th(entry.value(QStringLiteral("a"))), distractorsThai, 3, answersThai);

        QuestionItem question;
        question.contentId = contentId;
        question.number = number;
        question.quizQuestion = QStringLiteral("Mark your answer on your answer sheet.");
        setHeardChoices(question);
        question.correctIndex = correct + 1;
        question.correctChoice = choiceLine(correct, answers.at(correct));
        // Alternates speakers by question number: even numbers have a woman ask and a man answer,
        // odd numbers the reverse.
        const bool womanAsks = number % 2 == 0;
        QJsonArray parts{
            speech(QStringLiteral("n"), QStringLiteral("Number %1.").arg(number), 500),
            speech(womanAsks ? QStringLiteral("f") : QStringLiteral("m"), en(entry.value(QStringLiteral("q"))), 900)};
        QStringList script{QStringLiteral("Q: ") + en(entry.value(QStringLiteral("q")))};
        QStringList scriptThai{QStringLiteral("Q: ") + th(entry.value(QStringLiteral("q")))};
        for (int i = 0; i < 3; ++i) {
            parts.append(speech(womanAsks ? QStringLiteral("m") : QStringLiteral("f"),
                                QStringLiteral("%1. %2").arg(letters.at(i)).arg(answers.at(i)), 800));
            script.append(choiceLine(i, answers.at(i)));
            scriptThai.append(choiceLine(i, answersThai.at(i)));
        }
        question.questionAudio = media(audioKey(contentId, QStringLiteral("q") + pad3(number)), audioRecipe(parts));
        question.answerScript =
            scriptBlock(script, scriptThai) +
            explanationBlock(QStringLiteral("The question asks \"%1\" Only (%2) answers it; the other responses "
                                            "answer a different kind of question.")
                                 .arg(en(entry.value(QStringLiteral("q"))))
                                 .arg(letters.at(correct)),
                             QStringLiteral("คำถามคือ \"%1\" มีเพียงข้อ (%2) ที่ตอบคำถามนี้ได้ตรงประเด็น "
                                            "ส่วนตัวเลือกอื่นเป็นคำตอบของคำถามประเภทอื่น")
                                 .arg(th(entry.value(QStringLiteral("q"))))
                                 .arg(letters.at(correct)));

        // For tests, sizes {8, 7, 10} split questions 7-31 into 7-14, 15-21 and 22-31.
        // sections.size() - 1 is the index of the section being filled.
        if (sections.isEmpty() || sections.last().questions.size() >= sizes.value(sections.size() - 1, 1000)) {
            sections.append(partSection(contentId, 2));
        }
        sections.last().questions.append(question);
        ++number;
    }
    return sections;
}

// Parts 3 and 4: each pick (template row, filler) becomes one section of three questions sharing
// one audio clip. The clip plays the script line by line, then reads each question with a long
// pause to answer.
QList<SectionItem> ContentBuilder::talkSections(const QString& contentId, int part, int first,
                                                const QJsonArray& templates, const QList<QPair<int, int>>& picks) {
    QList<SectionItem> sections;
    int number = first;
    for (const auto& [templateIndex, fillerIndex] : picks) {
        const QJsonObject templ = templates.at(templateIndex % templates.size()).toObject();
        const FilledSlots filled = fillSlots(templ, fillerIndex);
        const QJsonArray lines = templ.value(QStringLiteral("lines")).toArray();
        const QJsonArray linesThai = templ.value(QStringLiteral("th")).toArray();
        const QJsonArray questions = templ.value(QStringLiteral("questions")).toArray();
        // The Thai array must have one line per spoken line because both are read by the same
        // index below.
        if (questions.size() != 3 || lines.size() != linesThai.size()) {
            contentError(QStringLiteral("%1 needs three questions and a Thai line for every line")
                             .arg(templ.value(QStringLiteral("id")).toString()));
        }
        // Three questions per set, so a set starting at 32 covers 32 to 34 and the next starts at
        // 35.
        const int last = number + 2;
        const QString kind = part == 3 ? QStringLiteral("conversation") : QStringLiteral("talk");
        QJsonArray parts{speech(
            QStringLiteral("n"),
            QStringLiteral("Questions %1 through %2 refer to the following %3.").arg(number).arg(last).arg(kind), 700)};
        QStringList script;
        QStringList scriptThai;
        // Each line is [voice, text]. The voice picks the speaker and, in Part 3, the label shown
        // in the script, e.g. "W: ...".
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QJsonArray line = lines.at(i).toArray();
            const QString voice = line.at(0).toString();
            const QString text = fill(line.at(1).toString(), filled.english);
            parts.append(speech(voice, text, 450));
            const QString label = part == 3 ? speakerLabel(voice) + QStringLiteral(": ") : QString();
            script.append(label + text);
            scriptThai.append(label + fill(linesThai.at(i).toString(), filled.thai));
        }
        QList<TemplateQuestion> built;
        for (qsizetype q = 0; q < questions.size(); ++q) {
            built.append(
                templateQuestion(templ, questions.at(q).toObject(), filled, contentId + QString::number(number + q)));
            parts.append(speech(QStringLiteral("n"),
                                QStringLiteral("Number %1. %2").arg(number + q).arg(built.last().text), 2500));
        }
        // The key names the range of questions, e.g. "q032-034", and all three questions point at
        // the same URL.
        const QString key = audioKey(contentId, QStringLiteral("q%1-%2").arg(pad3(number), pad3(last)));
        const QString audio = media(key, audioRecipe(parts));

        SectionItem section = partSection(contentId, part);
        for (qsizetype q = 0; q < built.size(); ++q) {
            const TemplateQuestion& tq = built.at(q);
            QuestionItem question = questionFrom(tq, contentId, number + static_cast<int>(q));
            question.questionAudio = audio;
            // Every question of the set repeats the full script, then adds its own question,
            // answer and explanation in both languages.
            question.answerScript = scriptBlock(script, scriptThai) +
                                    QStringLiteral("%1. %2").arg(question.title(), tq.text) + br +
                                    QStringLiteral("คำถาม: ") + tq.textThai + br + QStringLiteral("คำตอบ: ") +
                                    question.correctChoice + QStringLiteral(" (") + tq.choicesThai.at(tq.correct) +
                                    QStringLiteral(")") + br + explanationBlock(tq.why, tq.whyThai);
            section.questions.append(question);
        }
        sections.append(section);
        number = last + 1;
    }
    return sections;
}

// Part 5 questions: each table row holds the sentence "s" with a gap, the answer "a", exactly
// three distractors "d", the kind "k" that picks the explanation, and the Thai translation "th".
QList<SectionItem> ContentBuilder::sentenceSections(const QString& contentId, int first, const QList<int>& items,
                                                    int perSection) {
    QList<SectionItem> sections;
    int number = first;
    for (const int item : items) {
        const QJsonObject entry = m_sentences.at(item % m_sentences.size()).toObject();
        QStringList distractors;
        for (const QJsonValue& value : entry.value(QStringLiteral("d")).toArray()) {
            distractors.append(value.toString());
        }
        if (distractors.size() != 3) {
            contentError(QStringLiteral("sentence %1 needs three distractors").arg(item));
        }
        const QString answer = entry.value(QStringLiteral("a")).toString();
        QStringList choices;
        const int correct = placeChoices(contentId + QString::number(number), answer, distractors, 4, choices);
        const auto [english, thai] = explainKind(entry.value(QStringLiteral("k")).toString(), answer);
        const QString sentence = entry.value(QStringLiteral("s")).toString();

        QuestionItem question;
        question.contentId = contentId;
        question.number = number;
        question.quizQuestion = sentence;
        for (int i = 0; i < 4; ++i) {
            question.choices[i] = choices.at(i);
        }
        question.correctIndex = correct + 1;
        question.correctChoice = choiceLine(correct, answer);
        QString completed = sentence;
        // The gap marker is seven hyphens; the answer screen shows the sentence with the answer
        // put in its place.
        completed.replace(QStringLiteral("-------"), answer);
        question.answerScript = QStringLiteral("Answer: ") + question.correctChoice + br + completed + br + br +
                                QStringLiteral("คำแปล: ") + entry.value(QStringLiteral("th")).toString() + br + br +
                                explanationBlock(english, thai);
        // A new section starts every perSection questions (five in tests, so 30 questions make six
        // sections). Only the first question of each section gets the part directions as its
        // description.
        if (sections.isEmpty() || sections.last().questions.size() >= perSection) {
            sections.append(partSection(contentId, 5));
            question.questionDescription = sections.last().direction;
        }
        sections.last().questions.append(question);
        ++number;
    }
    return sections;
}

// Part 6 questions: each passage row gives four consecutive questions in its own section. The
// blanks' choices and answers come fixed from the table, without shuffling.
QList<SectionItem> ContentBuilder::completionSections(const QString& contentId, int first, const QList<int>& items) {
    QList<SectionItem> sections;
    int number = first;
    for (const int item : items) {
        const QJsonObject passage = m_completions.at(item % m_completions.size()).toObject();
        const QString passageId = passage.value(QStringLiteral("id")).toString();
        const QJsonArray blanks = passage.value(QStringLiteral("blanks")).toArray();
        if (blanks.size() != 4) {
            contentError(QStringLiteral("passage %1 needs four blanks").arg(passageId));
        }
        QStringList lines;
        for (const QJsonValue& line : passage.value(QStringLiteral("lines")).toArray()) {
            QString text = line.toString();
            for (int b = 0; b < 4; ++b) {
                // Placeholders [[1]] to [[4]] become the question numbers, e.g. with number 31
                // "[[2]]" becomes "-- 32 --". This is why the English picture key includes the
                // content id and first number.
                text.replace(QStringLiteral("[[%1]]").arg(b + 1), QStringLiteral("-- %1 --").arg(number + b));
            }
            lines.append(text);
        }
        QStringList thaiLines;
        for (const QJsonValue& line : passage.value(QStringLiteral("th")).toArray()) {
            thaiLines.append(line.toString());
        }
        const QString docType = passage.value(QStringLiteral("type")).toString();
        const QString picture = media(QStringLiteral("image/passage/%1-%2.png").arg(contentId, pad3(number)),
                                      documentRecipe(docType, lines, false));
        // The Thai text carries no question numbers, so its picture is keyed by passage id alone
        // and shared by every test or quiz that uses the passage.
        const QString thaiPicture =
            media(QStringLiteral("image/passage/%1-th.png").arg(passageId), documentRecipe(docType, thaiLines, true));
        SectionItem section = partSection(contentId, 6);
        for (int b = 0; b < 4; ++b) {
            const QJsonObject blank = blanks.at(b).toObject();
            const QJsonArray choices = blank.value(QStringLiteral("c")).toArray();
            // The table answer is a 0-based index into the blank's four choices.
            const int correct = blank.value(QStringLiteral("a")).toInt();
            QuestionItem question;
            question.contentId = contentId;
            question.number = number + b;
            question.quizQuestion = QStringLiteral("Choose the best option for blank -- %1 -- in the %2.")
                                        .arg(question.number)
                                        .arg(docType);
            for (int i = 0; i < 4; ++i) {
                question.choices[i] = choices.at(i).toString();
            }
            question.correctIndex = correct + 1;
            question.correctChoice = choiceLine(correct, question.choices[correct]);
            question.answerScript =
                QStringLiteral("Answer: ") + question.correctChoice + br + br +
                explanationBlock(en(blank.value(QStringLiteral("why"))), th(blank.value(QStringLiteral("why")))) + br +
                br + QStringLiteral("คำแปลของข้อความทั้งหมดดูได้จากปุ่มรูปคำแปลภาษาไทย");
            // Only the first question of the four carries the description and the pictures, which
            // cover all four blanks.
            if (b == 0) {
                question.questionDescription = QStringLiteral("Questions %1-%2 refer to the following %3.")
                                                   .arg(number)
                                                   .arg(number + 3)
                                                   .arg(docType);
                question.imgUrls[0] = picture;
                question.thaiImgUrls[0] = thaiPicture;
            }
            section.questions.append(question);
        }
        sections.append(section);
        // Each passage uses four numbers, so test passages starting at 31 end at 46 and Part 7
        // begins at 47.
        number += 4;
    }
    return sections;
}

// Part 7 questions: each pick (template row, filler) is one set of one to three documents with two
// to five questions. Documents and questions are filled with the same variant of slot values.
QList<SectionItem> ContentBuilder::passageSections(const QString& contentId, int first,
                                                   const QList<QPair<int, int>>& picks) {
    QList<SectionItem> sections;
    int number = first;
    for (const auto& [templateIndex, fillerIndex] : picks) {
        const QJsonObject templ = m_passages.at(templateIndex % m_passages.size()).toObject();
        const QString templateId = templ.value(QStringLiteral("id")).toString();
        const FilledSlots filled = fillSlots(templ, fillerIndex);
        const QJsonArray docs = templ.value(QStringLiteral("docs")).toArray();
        const QJsonArray questions = templ.value(QStringLiteral("questions")).toArray();
        if (docs.isEmpty() || docs.size() > 3 || questions.size() < 2 || questions.size() > 5) {
            contentError(QStringLiteral("passage set %1 needs one to three documents and two to five questions")
                             .arg(templateId));
        }
        // Unused picture slots stay at nilText, since the first question copies all three slots
        // whatever the number of documents.
        QString pictures[3] = {nilText, nilText, nilText};
        QString thaiPictures[3] = {nilText, nilText, nilText};
        QStringList docTypes;
        // Tags pictures with the filler actually used after wrapping. The max with 1 keeps the
        // modulo defined when a template has no fillers.
        const QString fillerTag = QStringLiteral("f%1").arg(
            fillerIndex % std::max<qsizetype>(1, templ.value(QStringLiteral("fillers")).toArray().size()));
        for (qsizetype d = 0; d < docs.size(); ++d) {
            const QJsonObject doc = docs.at(d).toObject();
            const QString docType = doc.value(QStringLiteral("type")).toString();
            docTypes.append(docType);
            QStringList lines;
            for (const QJsonValue& line : doc.value(QStringLiteral("lines")).toArray()) {
                lines.append(fill(line.toString(), filled.english));
            }
            QStringList thaiLines;
            for (const QJsonValue& line : doc.value(QStringLiteral("th")).toArray()) {
                thaiLines.append(fill(line.toString(), filled.thai));
            }
            // Example: template "memo01", filler tag "f1", second document gives
            // "image/passage/memo01-f1-2", plus ".png" or "-th.png".
            const QString base = QStringLiteral("image/passage/%1-%2-%3").arg(templateId, fillerTag).arg(d + 1);
            pictures[d] = media(base + QStringLiteral(".png"), documentRecipe(docType, lines, false));
            thaiPictures[d] = media(base + QStringLiteral("-th.png"), documentRecipe(docType, thaiLines, true));
        }
        // One or two documents read "the following letter" or "the following letter and e-mail";
        // three are rewritten with a comma, "the following a, b and c".
        QString refersTo = QStringLiteral("the following ") + docTypes.join(QStringLiteral(" and "));
        if (docTypes.size() == 3) {
            refersTo =
                QStringLiteral("the following %1, %2 and %3").arg(docTypes.at(0), docTypes.at(1), docTypes.at(2));
        }
        SectionItem section = partSection(contentId, 7);
        // The last question number of the set, e.g. four questions from 47 give 50, and the next
        // set starts at 51.
        const int last = number + static_cast<int>(questions.size()) - 1;
        for (qsizetype q = 0; q < questions.size(); ++q) {
            const TemplateQuestion tq =
                templateQuestion(templ, questions.at(q).toObject(), filled, contentId + QString::number(number + q));
            QuestionItem question = questionFrom(tq, contentId, number + static_cast<int>(q));
            question.answerScript = QStringLiteral("Answer: ") + question.correctChoice + br +
                                    QStringLiteral("คำถาม: ") + tq.textThai + br + QStringLiteral("คำตอบ: ") +
                                    tq.choicesThai.at(tq.correct) + br + br + explanationBlock(tq.why, tq.whyThai);
            if (q == 0) {
                question.questionDescription =
                    QStringLiteral("Questions %1-%2 refer to %3.").arg(number).arg(last).arg(refersTo);
                for (int d = 0; d < 3; ++d) {
                    question.imgUrls[d] = pictures[d];
                    question.thaiImgUrls[d] = thaiPictures[d];
                }
            }
            section.questions.append(question);
        }
        sections.append(section);
        number = last + 1;
    }
    return sections;
}

// Shared header of both test kinds. The id pads the test number, e.g. "LC-Test-01", and the same
// id appears in the details link and the cover image key.
TestItem ContentBuilder::testWithCover(int testNumber, const QString& prefix, const QString& section,
                                       const QString& detailsPath) {
    TestItem test;
    test.id = QStringLiteral("%1-Test-%2").arg(prefix).arg(testNumber, 2, 10, QLatin1Char('0'));
    test.section = section;
    test.displayTitle = QStringLiteral("%1 ชุดที่ %2").arg(section).arg(testNumber);
    test.index = testNumber;
    test.detailsLink = m_legacyBase + detailsPath + test.id;
    test.pdfLink = nilText;
    test.imageLink =
        media(QStringLiteral("image/cover/%1.png").arg(test.id),
              QJsonObject{
                  {QStringLiteral("kind"), QStringLiteral("cover")},
                  {QStringLiteral("title"), QStringLiteral("%1 Test %2").arg(section).arg(testNumber)},
                  {QStringLiteral("subtitle"), QStringLiteral("ข้อสอบ %1 ชุดที่ %2 · 100 ข้อ").arg(section).arg(testNumber)},
                  {QStringLiteral("section"), test.section}});
    return test;
}

// The listening test's numbering follows from its parts: photos 1-6, responses 7-31, 13
// conversations 32-70, 10 talks 71-100. Test t (0 or 1) draws disjoint rows for Parts 1 and 2 and
// filler t for the templates of Parts 3 and 4.
TestItem ContentBuilder::listeningTest(int testNumber) {
    const int t = testNumber - 1;
    TestItem test = testWithCover(testNumber, QStringLiteral("LC"), QStringLiteral("Listening"),
                                  QStringLiteral("/addNewListeningRealTest/"));

    test.sections = photoSections(test.id, 1, range(t * 6, 6), 6);
    test.sections += responseSections(test.id, 7, range(t * 25, 25), {8, 7, 10});
    test.sections += talkSections(test.id, 3, 32, m_conversations, withFiller(range(0, 13), t));
    test.sections += talkSections(test.id, 4, 71, m_talks, withFiller(range(0, 10), t));

    // The programme: opening words, each part's directions, then every clip with time to answer.
    QJsonArray programme{speech(QStringLiteral("n"),
                                QStringLiteral("Listening Test %1. In this section of the test you will show how well "
                                               "you understand spoken English. The section has four parts.")
                                    .arg(testNumber),
                                1200)};
    int part = 0;
    QString previousAudio;
    for (const SectionItem& section : test.sections) {
        // Recovers the part number from the section name "Part N", so parts are announced once
        // even when a part spans several sections.
        const int sectionPart = section.name.mid(5).toInt();
        if (sectionPart != part) {
            part = sectionPart;
            programme.append(speech(QStringLiteral("n"), section.direction, 1500));
        }
        for (const QuestionItem& question : section.questions) {
            // Only consecutive duplicates are skipped, which is enough because the three questions
            // of a conversation or talk are adjacent.
            if (question.questionAudio == previousAudio) {
                continue; // a conversation or talk plays once for its three questions
            }
            previousAudio = question.questionAudio;
            // Clips refer to the question audio by key. Parts 1 and 2 leave three seconds after
            // each clip, Parts 3 and 4 five seconds.
            programme.append(clip(mediaKeyOf(question.questionAudio), part <= 2 ? 3000 : 5000));
        }
    }
    programme.append(speech(QStringLiteral("n"), QStringLiteral("This is the end of the Listening test."), 500));
    test.soundLink = media(audioKey(test.id, QStringLiteral("programme")), audioRecipe(programme));
    return test;
}

// The reading test numbers sentences 1-30 (six sections of five), text completions 31-46 and
// passage sets 47-100. It has no audio, so soundLink is nilText.
TestItem ContentBuilder::readingTest(int testNumber) {
    const int t = testNumber - 1;
    TestItem test =
        testWithCover(testNumber, QStringLiteral("RC"), QStringLiteral("Reading"), QStringLiteral("/addNewReading/"));
    test.soundLink = nilText;
    test.sections = sentenceSections(test.id, 1, range(t * 30, 30), 5);
    test.sections += completionSections(test.id, 31, range(t * 4, 4));

    // Part 7: ten single passages, then two double and three triple sets, in table order by number of documents.
    QList<int> singles, doubles, triples;
    for (qsizetype i = 0; i < m_passages.size(); ++i) {
        const qsizetype docs = m_passages.at(i).toObject().value(QStringLiteral("docs")).toArray().size();
        (docs == 1 ? singles : docs == 2 ? doubles : triples).append(static_cast<int>(i));
    }
    if (singles.size() < 10 || doubles.size() < 2 || triples.size() < 3) {
        contentError(QStringLiteral("Part 7 needs ten single, two double and three triple passage sets"));
    }
    test.sections +=
        passageSections(test.id, 47, withFiller(singles.mid(0, 10) + doubles.mid(0, 2) + triples.mid(0, 3), t));

    int count = 0;
    for (const SectionItem& section : test.sections) {
        count += static_cast<int>(section.questions.size());
    }
    // The passage sets' question counts vary, so the total is checked here. It must be exactly
    // 100, ending with question 100.
    if (count != 100 || test.sections.last().questions.last().number != 100) {
        contentError(QStringLiteral("%1 has %2 questions, not 100").arg(test.id).arg(count));
    }
    return test;
}

// One quiz per part and quiz number 1-3, drawn from rows after those the tests use: for quiz k
// (0-based), photos from 12 + 4k, responses from 50 + 6k, sentences from 60 + 10k and completion
// passage 8 + k. Template parts use filler 2.
QuizItem ContentBuilder::quiz(int part, int number) {
    const int k = number - 1;
    QuizItem quiz;
    quiz.part = part;
    quiz.number = number;
    // Example: part 3, quiz 2 gives "LC-Quiz-P3-2"; parts 5 to 7 use the "RC" prefix.
    quiz.id = QStringLiteral("%1-Quiz-P%2-%3")
                  .arg(part <= 4 ? QStringLiteral("LC") : QStringLiteral("RC"))
                  .arg(part)
                  .arg(number);
    quiz.link = m_legacyBase + (part <= 4 ? QStringLiteral("/addNew/") : QStringLiteral("/addNewReading/")) + quiz.id;
    quiz.testSection = QStringLiteral("%1 (%2)").arg(QString::fromUtf8(partInfo[part].name),
                                                     QString::fromUtf8(partInfo[part].thaiName));
    quiz.description = QStringLiteral("ควิซ Part %1 ชุดที่ %2").arg(part).arg(number);

    QList<SectionItem> sections;
    switch (part) {
    case 1:
        sections = photoSections(quiz.id, 1, range(12 + k * 4, 4), 100);
        break;
    case 2:
        sections = responseSections(quiz.id, 1, range(50 + k * 6, 6), {6});
        break;
    case 3:
        // Two sets from templates 2k and 2k + 1, numbered from 1, so a Part 3 or 4 quiz has six
        // questions.
        sections = talkSections(quiz.id, 3, 1, m_conversations, {{k * 2, 2}, {k * 2 + 1, 2}});
        break;
    case 4:
        sections = talkSections(quiz.id, 4, 1, m_talks, {{k * 2, 2}, {k * 2 + 1, 2}});
        break;
    case 5:
        sections = sentenceSections(quiz.id, 1, range(60 + k * 10, 10), 100);
        break;
    case 6:
        sections = completionSections(quiz.id, 1, {8 + k});
        break;
    default:
        // Part 7 quizzes use a single passage set, template k with filler 2.
        sections = passageSections(quiz.id, 1, {{k, 2}});
        break;
    }
    // All sections collapse into one, so a quiz always has exactly one section.
    SectionItem section = mergeSections(sections, quiz.id, part);
    if (part <= 4) {
        // The quiz plays one programme: every clip of the section once, in order.
        QJsonArray withDirection{speech(QStringLiteral("n"), section.direction, 1200)};
        QJsonArray noDirection;
        QString previous;
        for (const QuestionItem& question : section.questions) {
            if (question.questionAudio == previous) {
                continue;
            }
            previous = question.questionAudio;
            const QString key = mediaKeyOf(question.questionAudio);
            withDirection.append(clip(key, 3000));
            noDirection.append(clip(key, 3000));
        }
        section.audioLink = media(audioKey(quiz.id, QStringLiteral("section")), audioRecipe(withDirection));
        section.audioLinkNoDirection =
            media(audioKey(quiz.id, QStringLiteral("section-no-direction")), audioRecipe(noDirection));
    }
    quiz.sections = {section};
    return quiz;
}

} // namespace kobalin::service
