/*
 * Renders the service's HTML pages: a home page listing the catalogue, fixed site pages, study
 * articles under /knowledge, a dictionary lookup, a learner's saved words and placeholders for
 * legacy content ids. WebPages::page normalises the path, tries each kind of page in a fixed order
 * and answers with a 404 page when none matches. Every page goes through htmlPage, which supplies
 * the shared head, style and footer. Text from the vocabulary and record store is HTML-escaped
 * before it enters a body.
 */
#include "WebPages.h"

#include "RecordStore.h"
#include "content/ContentModel.h"
#include "content/Vocabulary.h"

#include <QHash>
#include <QUrl>

namespace kobalin::service {

namespace {

// The title is escaped here and appears twice, in <title> and <h1>. The body is inserted as it is,
// so callers pass ready HTML. The two-argument arg fills both placeholders in one pass, so a %
// sequence in the title is not read as a further placeholder.
QString htmlPage(const QString& title, const QString& body) {
    return QStringLiteral("<!DOCTYPE html><html lang=\"th\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                          "<title>%1 · Kobalin</title><style>body{font-family:Prompt,sans-serif;max-width:760px;"
                          "margin:2em auto;padding:0 1em;line-height:1.6;color:#222}h1{color:#1f7a8c}"
                          "table{border-collapse:collapse}td,th{border:1px solid #ccc;padding:4px 8px}"
                          "a{color:#1f5f9c}</style></head><body><h1>%1</h1>%2"
                          "<hr><p><a href=\"/\">Kobalin</a> · reference service</p></body></html>")
        .arg(title.toHtmlEscaped(), body);
}

// Each entry maps a path below /knowledge to a title and a body of ready HTML, both UTF-8.
struct Article {
    const char* path;
    const char* title;
    const char* body;
};

// Study articles under /knowledge (the paths the application's e-book list and word lists open).
const Article articles[] = {
    {"/all-toeic-post-knowledge/", "Toeic Getting Started",
     "<p>TOEIC Listening &amp; Reading มี 200 ข้อ แบ่งเป็น Listening 100 ข้อ (Part 1–4) และ Reading 100 ข้อ "
     "(Part 5–7) เวลาสอบรวมประมาณ 2 ชั่วโมง คะแนนเต็ม 990</p><p>The test has 200 questions: Listening Parts 1–4 "
     "and Reading Parts 5–7. Start with one full practice test to see where you stand.</p>"},
    {"/self-preparing-for-toeic/", "เตรียมสอบ Toeic ด้วยตัวเอง",
     "<ol><li>ทำข้อสอบเต็มหนึ่งชุดเพื่อวัดระดับ</li><li>ฝึกทีละพาร์ทด้วยควิซ</li><li>ทบทวนคำศัพท์ทุกวันวันละ 20 คำ</li>"
     "<li>จับเวลาเมื่อทำ Reading ให้เสร็จภายใน 75 นาที</li></ol>"},
    {"/toeic-book/", "รวมหนังสือ Toeic Pdf",
     "<p>เอกสารประกอบการเรียนของคอร์สเรียนในแอปดาวน์โหลดได้จากหน้าตอนของคอร์ส (ปุ่ม ดาวน์โหลดเอกสาร)</p>"},
    {"/all-toeic-knowledge/", "คลังความรู้ Toeic",
     "<ul><li>Part 5: ดูตำแหน่งของช่องว่างก่อนอ่านความหมาย</li><li>Part 6: อ่านประโยคก่อนและหลังช่องว่าง</li>"
     "<li>Part 7: อ่านคำถามก่อน แล้วจึงหาคำตอบในบทความ</li></ul>"},
    {"/%E0%B9%81%E0%B8%88%E0%B8%81%E0%B8%81%E0%B8%A3%E0%B8%B0%E0%B8%94%E0%B8%B2%E0%B8%A9%E0%B8%84%E0%B8%B3%E0%B8%95%E0%"
     "B8%AD%E0%B8%9A-%E0%B9%82%E0%B8%97%E0%B8%AD%E0%B8%84-toeic-answer-sheet/",
     "แจกกระดาษคำตอบ Toeic",
     "<p>กระดาษคำตอบ 200 ข้อ สำหรับฝึกฝนฝนคำตอบ: พิมพ์หน้านี้แล้วฝนตัวเลือก A B C D</p><table><tr><th>ข้อ</th>"
     "<th>A</th><th>B</th><th>C</th><th>D</th></tr><tr><td>1–200</td><td>○</td><td>○</td><td>○</td><td>○</td>"
     "</tr></table>"},
    {"/how-to-enroll-toeic-examination/", "อัพเดทตารางสอบ TOEIC",
     "<p>ตรวจสอบวันสอบและสมัครสอบกับศูนย์สอบในประเทศของคุณ เตรียมบัตรประจำตัวที่ใช้สมัครไปในวันสอบ</p>"},
    {"/toeic-vocabulary-from-real-test/", "คำศัพท์ TOEIC",
     "<p>รายการคำศัพท์สำหรับพิมพ์ ดูคำแปลและตัวอย่างประโยคของแต่ละคำได้ในเมนูคำศัพท์ของแอป</p>"},
};

struct SitePage {
    const char* path;
    const char* title;
    const char* body;
};

// Fixed pages matched by exact path after normalisation; their bodies are ready UTF-8 HTML.
const SitePage sitePages[] = {
    {"/site/term-of-use", "Terms &amp; Conditions (ข้อตกลงการใช้งาน)",
     "<p>Kobalin เป็นแอปฝึกสอบ TOEIC ข้อสอบและเนื้อหาในบริการอ้างอิงนี้เขียนขึ้นเพื่อการฝึกเท่านั้น "
     "ไม่ใช่ข้อสอบจริง</p><p>This reference service is for development and demonstration.</p>"},
    {"/site/privacy-policy", "Privacy Policy (นโยบายความเป็นส่วนตัว)",
     "<p>บริการนี้เก็บรหัสผู้ใช้ ชื่อที่แสดง บันทึกคำตอบ คำตอบที่บันทึกไว้ และคำศัพท์ที่บันทึกไว้ "
     "ในฐานข้อมูลของเครื่องที่ให้บริการเท่านั้น</p>"},
    {"/site/course", "คอร์สเรียน Kobalin", "<p>คอร์สเรียนแกรมม่าและคอร์สตะลุยโจทย์พาร์ทห้า ดูได้ในแท็บ Learn ของแอป</p>"},
    {"/site/chat/admin", "แชทกับแอดมิน", "<p>ติดต่อแอดมินเรื่องการเข้าถึงเนื้อหาและบัญชีผู้ใช้</p>"},
    {"/site/chat/support", "แชทกับเรา", "<p>ทีมงานยินดีช่วยเหลือเรื่องการใช้งานแอป</p>"},
    {"/site/chat/vocab", "ติดต่อแอดมิน: คำศัพท์", "<p>แจ้งปัญหาการบันทึกหรือลบคำศัพท์</p>"},
};

// Drops one trailing slash so that /a/ and /a match. The root / is kept whole, and only a single
// slash is removed, so /a// becomes /a/.
QString normalised(QString path) {
    if (path.size() > 1 && path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    return path;
}

} // namespace

WebPages::WebPages(const Catalog& catalog, const Vocabulary& vocabulary, const RecordStore& store)
    : m_catalog(catalog), m_vocabulary(vocabulary), m_store(store) {}

Reply WebPages::page(const ApiRequest& request) const {
    const QString path = normalised(request.path);
    // The home page lists every test as its id and escaped display title, then counts quizzes and
    // dictionary entries.
    if (path == QLatin1String("/")) {
        QString body = QStringLiteral("<p>Kobalin reference service: main service, web interface and pairing relay."
                                      "</p><h2>Tests</h2><ul>");
        for (const TestItem& test : m_catalog.tests) {
            body += QStringLiteral("<li>%1 — %2</li>").arg(test.id, test.displayTitle.toHtmlEscaped());
        }
        body += QStringLiteral("</ul><p>%1 quizzes, %2 dictionary entries.</p>")
                    .arg(m_catalog.quizzes.size())
                    .arg(m_vocabulary.dictionarySize());
        return Reply::html(htmlPage(QStringLiteral("Kobalin"), body));
    }
    for (const SitePage& site : sitePages) {
        if (path == QLatin1String(site.path)) {
            return Reply::html(htmlPage(QString::fromUtf8(site.title), QString::fromUtf8(site.body)));
        }
    }
    if (path.startsWith(QLatin1String("/knowledge/"))) {
        // mid(10) drops the ten characters of /knowledge and keeps the slash.
        // /knowledge/toeic-book/ normalises to /knowledge/toeic-book and becomes /toeic-book,
        // which equals the decoded and normalised entry path. A bare /knowledge/ normalises to
        // /knowledge and never reaches this branch.
        const QString article = normalised(path.mid(10));
        for (const Article& entry : articles) {
            // Paths are kept percent-encoded, as the links carry them; requests arrive decoded.
            if (article == normalised(QUrl::fromPercentEncoding(entry.path))) {
                return Reply::html(htmlPage(QString::fromUtf8(entry.title), QString::fromUtf8(entry.body)));
            }
        }
    }
    if (path == QLatin1String("/site/translate")) {
        // The text query item is fully decoded before the lookup; an absent item gives an empty
        // word.
        const QString word = request.query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
        QString body = QStringLiteral("<p>en → th: <b>%1</b></p>").arg(word.toHtmlEscaped());
        const QList<DictionaryEntry> entries = m_vocabulary.meanings(word);
        // With no entries the page carries a not-found line and no meaning rows.
        if (entries.isEmpty()) {
            body += QStringLiteral("<p>ไม่พบคำนี้ในพจนานุกรมของบริการ</p>");
        }
        for (const DictionaryEntry& entry : entries) {
            body += QStringLiteral("<p><i>%1</i> — %2</p>")
                        .arg(entry.pos.toHtmlEscaped(), entry.translation.toHtmlEscaped());
        }
        return Reply::html(htmlPage(QStringLiteral("แปลภาษา"), body));
    }
    if (path.startsWith(QLatin1String("/saveword/"))) {
        // /saveword/ is ten characters long, so /saveword/abc gives the user id abc.
        const QString userId = path.mid(10);
        QString rows;
        for (const QString& word : m_store.savedWords(userId)) {
            const QList<DictionaryEntry> entries = m_vocabulary.meanings(word);
            // value(0) yields a default entry for a word with no dictionary meaning, so the row
            // still shows the word, with empty IPA, part of speech and translation cells.
            const DictionaryEntry first = entries.value(0);
            rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                        .arg(word.toHtmlEscaped(), first.ipa.toHtmlEscaped(), first.pos.toHtmlEscaped(),
                             first.translation.toHtmlEscaped());
        }
        // An empty rows string means the store returned no words, and a short message replaces the
        // table.
        const QString body = rows.isEmpty() ? QStringLiteral("<p>ยังไม่มีคำศัพท์ที่บันทึกไว้</p>")
                                            : QStringLiteral("<table><tr><th>คำศัพท์</th><th>IPA</th><th>ชนิดคำ</th>"
                                                             "<th>คำแปล</th></tr>%1</table>")
                                                  .arg(rows);
        return Reply::html(htmlPage(QStringLiteral("คำศัพท์ที่บันทึกไว้"), body));
    }
    if (path.startsWith(QLatin1String("/legacy/"))) {
        // Only the last path segment is used as the id, so /legacy/x/t1 gives t1. An id that is
        // neither a test nor a quiz falls through to the 404 page.
        const QString id = path.section(QLatin1Char('/'), -1);
        if (m_catalog.findTest(id) || m_catalog.findQuiz(id)) {
            return Reply::html(htmlPage(id, QStringLiteral("<p>เนื้อหานี้เปิดได้ในแอป Kobalin (This content opens in the "
                                                           "Kobalin application.)</p>")));
        }
    }
    // Every path not handled above, including a /knowledge article that matches no entry, gets
    // this page with status 404.
    return Reply::html(htmlPage(QStringLiteral("ไม่พบหน้านี้"), QStringLiteral("<p>404 — page not found</p>")), 404);
}

} // namespace kobalin::service
