// The meaning store and the word-list rules without a server: the dictionary entry reader, the translator link,
// the " PDF" rule, the collection cards' access rule, the speak button's calls, and the save or delete action
// with no user (nothing sent) or answered on a raw loopback server.
#include "FakePlugins.h"
#include "KobalinSettings.h"
#include "LogCapture.h"
#include "RawHttpServer.h"
#include "session/PreferenceKeys.h"
#include "vocab/VocabMeaningProvider.h"
#include "vocab/WebVocab.h"
#include "vocab/WordSpeaker.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace kobalin;

namespace {
// The translator base address from the settings; every expected link starts with it.
const QString translator = QString::fromUtf8(settings::webTranslatorUrl);
// The prefix of log lines for failed web requests, checked in saveOutcomes.
const QString webPrefix = QLatin1StringView(logprefix::webInterface);

// The loopback server's address, passed to each provider as its base address.
QString baseOf(const test::RawHttpServer& server) {
    return server.url().toString();
}
} // namespace

class VocabMeaningTest : public QObject {
    Q_OBJECT
private slots:
    // An entry is rejected if any key it knows has the wrong type, whether or not the model keeps
    // that key. An empty object and a null value both read as an absent translation.
    void meaningEntryReader_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("translation");
        QTest::newRow("every key") << QByteArray(R"({"entry":"agenda","antonym":"","comparisonForm":"","ipa":"/a/",
            "pluralForm":"agendas","pos":"noun","pronunciation":"uh-JEN-duh","synonym":"schedule",
            "translation":"วาระการประชุม","example":"The agenda is ready.","verbForm":""})")
                                   << true << "วาระการประชุม";
        QTest::newRow("no keys") << QByteArray("{}") << true << "";
        QTest::newRow("null counts as absent") << QByteArray(R"({"translation":null})") << true << "";
        QTest::newRow("unkept key of the wrong type")
            << QByteArray(R"({"translation":"x","verbForm":3})") << false << "";
        QTest::newRow("kept key of the wrong type") << QByteArray(R"({"translation":["x"]})") << false << "";
    }
    void meaningEntryReader() {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QFETCH(QString, translation);
        QString error;
        const std::optional<VocabMeaningModel> entry =
            VocabMeaningModel::fromJson(QJsonDocument::fromJson(json).object(), &error);
        QCOMPARE(entry.has_value(), readable);
        // The error text is filled exactly when the entry is rejected.
        QCOMPARE(error.isEmpty(), readable);
        if (entry)
            QCOMPARE(entry->translation, translation);
    }

    void translatorLink_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("link");
        QTest::newRow("apple") << "apple" << translator + "/?sl=en&tl=th&text=apple&op=translate";
        // A space becomes %20 and & becomes %26, so the whole phrase stays a single "text" value
        // instead of splitting the query.
        QTest::newRow("space and ampersand stay inside the value")
            << "ice cream & tea" << translator + "/?sl=en&tl=th&text=ice%20cream%20%26%20tea&op=translate";
    }
    void translatorLink() {
        QFETCH(QString, word);
        QFETCH(QString, link);
        QCOMPARE(VocabMeaningProvider::webTranslatorLink(word), link);
        const QUrlQuery query(QUrl(link).query());
        // Fully decoding the value must give the word back unchanged.
        QCOMPARE(query.queryItemValue("text", QUrl::FullyDecoded), word);
        QCOMPARE(query.queryItemValue("op"), QString("translate"));
    }

    void pdfTitleRule_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("showsPdf");
        QTest::newRow("an ordinary list") << "Business & Office" << true;
        QTest::newRow("premium, exactly") << "คำศัพท์ TOEIC Premium" << false;
        QTest::newRow("premium with more words") << "คำศัพท์ TOEIC Premium 2" << true;
        QTest::newRow("contains Oxford") << "Oxford 3000 — A1" << false;
        // The "Oxford" match is case-sensitive, so a lower-case "oxford" still shows the PDF.
        QTest::newRow("oxford in lower case") << "oxford words" << true;
        QTest::newRow("contains รวมทุกคำ") << "TOEIC รวมทุกคำ" << false;
        QTest::newRow("contains เฉพาะ") << "คำศัพท์เฉพาะ Part 7" << false;
        QTest::newRow("empty") << "" << true;
    }
    void pdfTitleRule() {
        QFETCH(QString, title);
        QFETCH(bool, showsPdf);
        QCOMPARE(WebVocab::showsPdf(title), showsPdf);
    }

    void collectionAccess_data() {
        QTest::addColumn<QVariant>("userId"); // invalid: none stored
        QTest::addColumn<WebVocab::CollectionAccess>("access");
        // No stored identifier asks the user to sign in. A stored identifier shorter than six
        // characters, including an empty one, opens nothing. Six or more characters open the
        // collection.
        QTest::newRow("no identifier") << QVariant() << WebVocab::CollectionAccess::signIn;
        QTest::newRow("empty identifier") << QVariant("") << WebVocab::CollectionAccess::nothing;
        QTest::newRow("5 characters") << QVariant("abcde") << WebVocab::CollectionAccess::nothing;
        QTest::newRow("6 characters") << QVariant("abcdef") << WebVocab::CollectionAccess::open;
    }
    void collectionAccess() {
        QFETCH(QVariant, userId);
        QFETCH(WebVocab::CollectionAccess, access);
        test::FakePreferences preferences;
        if (userId.isValid())
            preferences.values.insert(prefkey::userId, userId.toString());
        // Port 9 on loopback, where this test runs no server.
        WebVocab lists(&preferences, "http://127.0.0.1:9");
        QCOMPARE(QCoro::waitFor(lists.collectionAccess()), access);
    }

    void speakSetsEveryValueBeforeEachWord() {
        test::FakeTextToSpeech speech;
        WordSpeaker::speakWord(speech, "apple");
        WordSpeaker::speakWord(speech, "ice cream");
        const QStringList settings{"volume 10", "pitch 1", "rate 0.55", "language en-US"};
        // The volume, pitch, rate and language are set again before every word, not once, so each
        // word is spoken with the same settings.
        QCOMPARE(speech.calls, settings + QStringList{"speak apple"} + settings + QStringList{"speak ice cream"});
    }

    void saveWithoutUserSendsNothing_data() {
        QTest::addColumn<bool>("fromSavedWords");
        QTest::newRow("save") << false;
        QTest::newRow("delete") << true;
    }
    void saveWithoutUserSendsNothing() {
        QFETCH(bool, fromSavedWords);
        test::RawHttpServer server;
        test::FakePreferences preferences;
        // Only a name is stored and no identifier, which counts as not signed in.
        preferences.values = {{prefkey::userName, "ผู้เรียน"}};
        VocabMeaningProvider store(&preferences, baseOf(server));
        bool progressShown = false;
        const SaveOrDeleteOutcome outcome =
            QCoro::waitFor(store.saveOrDelete("agenda", fromSavedWords, [&] { progressShown = true; }));
        QCOMPARE(outcome.kind, SaveOrDeleteOutcome::Kind::notSignedIn);
        QVERIFY(!progressShown);
        QVERIFY(!store.isBusy());
        // Gives any stray request time to reach the server before checking that none came.
        QTest::qWait(50);
        QVERIFY(server.requests.isEmpty());
    }

    void saveOutcomes_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<SaveOrDeleteOutcome::Kind>("kind");
        QTest::addColumn<QString>("shownStatus"); // a prefix of the status the failure dialog names
        QTest::newRow("success") << 200 << QByteArray(R"([{"status":"success"}])") << SaveOrDeleteOutcome::Kind::success
                                 << "success";
        QTest::newRow("another status") << 200 << QByteArray(R"([{"status":"คำนี้อยู่ในรายการแล้ว"}])")
                                        << SaveOrDeleteOutcome::Kind::failure << "คำนี้อยู่ในรายการแล้ว";
        QTest::newRow("only the first status counts")
            << 200 << QByteArray(R"([{"status":"Fail : User Not Login"},{"status":"success"}])")
            << SaveOrDeleteOutcome::Kind::failure << "Fail : User Not Login";
        QTest::newRow("server error: the failure's text")
            << 500 << QByteArray(R"({"error":"boom"})") << SaveOrDeleteOutcome::Kind::failure << "status 500";
        // A list with no entries is a failure with its own message, not a success.
        QTest::newRow("empty list") << 200 << QByteArray("[]") << SaveOrDeleteOutcome::Kind::failure
                                    << "the answer carried no status";
        QTest::newRow("entry without status") << 200 << QByteArray(R"([{"state":"success"}])")
                                              << SaveOrDeleteOutcome::Kind::failure << "VocabSaveWordStatus";
    }
    void saveOutcomes() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(SaveOrDeleteOutcome::Kind, kind);
        QFETCH(QString, shownStatus);
        test::RawHttpServer server;
        server.respond(status, body);
        test::FakePreferences preferences;
        preferences.values = {{prefkey::userId, "learner-01"}};
        VocabMeaningProvider store(&preferences, baseOf(server));
        QSignalSpy busy(&store, &VocabMeaningProvider::isBusyChanged);
        int progressShown = 0;
        test::LogCapture log;
        const SaveOrDeleteOutcome outcome =
            QCoro::waitFor(store.saveOrDelete("agenda", false, [&] { ++progressShown; }));
        QCOMPARE(outcome.kind, kind);
        QVERIFY2(outcome.status.startsWith(shownStatus), qPrintable(outcome.status));
        // The progress callback runs once per request, whatever the answer.
        QCOMPARE(progressShown, 1);
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.first().path, QByteArray("/api/app/word/save"));
        // Busy while the request ran, and no longer once it ended.
        QCOMPARE(busy.count(), 2);
        QVERIFY(!store.isBusy());
        // A failure whose body has no "status": key is a request that failed: the 500 answer, the
        // empty list and the entry without a status. Those log one line each. Failures the server
        // reports in a status log nothing.
        const bool requestFailed = kind == SaveOrDeleteOutcome::Kind::failure && !body.contains("status\":");
        QCOMPARE(log.lines.size(), requestFailed ? 1 : 0);
        if (requestFailed)
            QVERIFY(log.lines.first().startsWith(webPrefix));
    }

    // The delete alone goes out: the list is fetched by the saved words' screen once "สำเร็จ" shows.
    void successfulDeleteSendsOnlyTheDelete() {
        test::RawHttpServer server;
        test::FakePreferences preferences;
        preferences.values = {{prefkey::userId, "learner-01"}};
        VocabMeaningProvider store(&preferences, baseOf(server));
        QSignalSpy changed(&store, &VocabMeaningProvider::changed);
        server.respond(200, R"([{"status":"success"}])");
        test::LogCapture log;
        const SaveOrDeleteOutcome outcome = QCoro::waitFor(store.saveOrDelete("agenda", true, {}));
        QCOMPARE(outcome.kind, SaveOrDeleteOutcome::Kind::success);
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.at(0).path, QByteArray("/api/app/word/delete"));
        // A delete does not emit "changed", so no second request for the list goes out.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(log.lines, QStringList{"delete word agenda: success"});
    }

    void failedDeleteDoesNotRefresh() {
        test::RawHttpServer server;
        server.respond(200, R"([{"status":"ไม่พบคำนี้"}])");
        test::FakePreferences preferences;
        preferences.values = {{prefkey::userId, "learner-01"}};
        VocabMeaningProvider store(&preferences, baseOf(server));
        QSignalSpy changed(&store, &VocabMeaningProvider::changed);
        const SaveOrDeleteOutcome outcome = QCoro::waitFor(store.saveOrDelete("agenda", true, {}));
        QCOMPARE(outcome.kind, SaveOrDeleteOutcome::Kind::failure);
        // The server's status text is passed on unchanged for the failure dialog.
        QCOMPARE(outcome.status, QString("ไม่พบคำนี้"));
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(changed.count(), 0);
    }

    void savedWordsKeepWhatWasReadBeforeABadEntry_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("logLines");
        QTest::newRow("all good") << QByteArray(R"([{"data":[{"word":{"vocab":"a1"}},{"word":{"vocab":"b2"}}]}])")
                                  << QStringList{"a1", "b2"} << 0;
        // Entries are read in order until the first bad one. Here "b2" is a string, not an object,
        // so only a1 is kept and one line is logged.
        QTest::newRow("bad second entry")
            << QByteArray(R"([{"data":[{"word":{"vocab":"a1"}},{"word":"b2"},{"word":{"vocab":"c3"}}]}])")
            << QStringList{"a1"} << 1;
        // A body that is not a list keeps the words read before and logs one line.
        QTest::newRow("not a list: kept as it was") << QByteArray(R"({"data":[]})") << QStringList{"old"} << 1;
        QTest::newRow("empty data") << QByteArray(R"([{"data":[]}])") << QStringList{} << 0;
    }
    void savedWordsKeepWhatWasReadBeforeABadEntry() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, words);
        QFETCH(int, logLines);
        test::RawHttpServer server;
        test::FakePreferences preferences;
        VocabMeaningProvider store(&preferences, baseOf(server));
        server.respond(200, R"([{"data":[{"word":{"vocab":"old"}}]}])");
        // A first read that succeeds, so the later rows can show what a bad answer keeps or
        // replaces.
        QCOMPARE(wordsOf(QCoro::waitFor(store.getSaveWord())), QStringList{"old"});
        server.respond(200, body);
        test::LogCapture log;
        QCOMPARE(wordsOf(QCoro::waitFor(store.getSaveWord())), words);
        // The texts the store keeps match the list the read returned.
        QCOMPARE(store.savedWordTexts(), words);
        QCOMPARE(log.lines.size(), logLines);
    }

    void savedWordsPageLink_data() {
        QTest::addColumn<QVariant>("userId");
        QTest::addColumn<QString>("tail");
        QTest::newRow("signed in") << QVariant("kobalin-demo-001") << "/saveword/kobalin-demo-001";
        // With no identifier stored, the link ends in the literal "null".
        QTest::newRow("no identifier") << QVariant() << "/saveword/null";
        // The slash is encoded as %2F, so the identifier stays one path segment of the link.
        QTest::newRow("a path in the identifier stays one segment") << QVariant("../admin") << "/saveword/..%2Fadmin";
    }
    void savedWordsPageLink() {
        QFETCH(QVariant, userId);
        QFETCH(QString, tail);
        test::FakePreferences preferences;
        if (userId.isValid())
            preferences.values.insert(prefkey::userId, userId.toString());
        VocabMeaningProvider store(&preferences, "http://127.0.0.1:9");
        QCOMPARE(QCoro::waitFor(store.savedWordsPageLink()), "http://127.0.0.1:9" + tail);
    }
};

QTEST_GUILESS_MAIN(VocabMeaningTest)
#include "VocabMeaningTest.moc"
