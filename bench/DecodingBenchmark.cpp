// Decoding a whole 100-question Listening payload and a 100-question Reading payload (response body in, records
// out), next to the bare cost of the same AES decryptions and JSON parses done directly with OpenSSL and
// QJsonDocument. At the end the overhead of the full path is printed as a ratio to the bare path: once from the two
// benchmarks' CPU times, once as the median ratio of BM_Pairs, which runs both paths in turns (steadier on a machine
// that other work keeps busy).
#include "BenchPayload.h"
#include "KobalinSettings.h"
#include "content/ActualListeningQuestionDetailModel.h"
#include "core/Log.h"
#include "crypto/Decoders.h"
#include "crypto/EncryptedEnvelope.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace kobalin;
using namespace Qt::StringLiterals;

namespace {

using bench::CipherContext;
using bench::ivBytes;
using bench::Payload;

QString words(int count, int seed) {
    static const QStringList pool{u"schedule"_s,  u"meeting"_s, u"invoice"_s,   u"shipment"_s, u"customer"_s,
                                  u"quarterly"_s, u"review"_s,  u"warehouse"_s, u"ข้อสอบ"_s,    u"คำตอบ"_s};
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << pool[(i * 7 + seed) % pool.size()];
    return out.join(u' ');
}

QJsonObject choices(int n) {
    return {{u"A"_s, u"(A) "_s + words(6, n)},
            {u"B"_s, u"(B) "_s + words(6, n + 1)},
            {u"C"_s, u"(C) "_s + words(6, n + 2)},
            {u"D"_s, u"(D) "_s + words(6, n + 3)}};
}

QJsonObject listeningQuestion(int n) {
    return {{u"questionContentID"_s, u"LC-BENCH-Q%1"_s.arg(n)},
            {u"questionNumber"_s, n},
            {u"title"_s, u"Question %1"_s.arg(n)},
            {u"imgURL"_s, n <= 6 ? u"https://img.example.org/lc/q%1.jpg"_s.arg(n) : u"nil"_s},
            {u"questionText"_s, words(14, n)},
            {u"correctChoice"_s, u"(B) "_s + words(6, n + 1)},
            {u"correctChoiceIndex"_s, 1 + n % 4},
            {u"answerScript"_s, words(90, n)},
            {u"questionAudio"_s, u"https://audio.example.org/lc/q%1.mp3"_s.arg(n)},
            {u"choice"_s, choices(n)}};
}

QJsonObject readingQuestion(int n, bool firstOfSection) {
    return {{u"quizContentID"_s, u"RC-BENCH-Q%1"_s.arg(n)},
            {u"title"_s, u"Question %1"_s.arg(n)},
            {u"imgURL"_s, u"nil"_s},
            {u"questionAudio"_s, u"nil"_s},
            {u"correctChoice"_s, u"(C) "_s + words(3, n)},
            {u"correctChoiceIndex"_s, 1 + n % 4},
            {u"answerScript"_s, words(60, n)},
            {u"choice"_s, choices(n)},
            {u"quizQuestion"_s, words(18, n)},
            {u"questionDescription"_s, firstOfSection ? words(220, n) : u"nil"_s},
            {u"imgURL1"_s, u"nil"_s},
            {u"imgURL2"_s, u"nil"_s},
            {u"imgURL3"_s, u"nil"_s},
            {u"quesionNumber"_s, QString::number(n)}};
}

// The plaintexts of one response: 100 Listening questions, one per ciphertext.
QList<QByteArray> listeningPlaintexts() {
    QList<QByteArray> out;
    for (int n = 1; n <= 100; ++n)
        out << QJsonDocument(listeningQuestion(n)).toJson(QJsonDocument::Compact);
    return out;
}

// 100 Reading questions in sections as a test has them: 30 single questions, 4 sections of 4, 6 of 3 and 9 of 4.
QList<QByteArray> readingPlaintexts() {
    QList<int> sizes;
    for (int i = 0; i < 30; ++i)
        sizes << 1;
    sizes << 4 << 4 << 4 << 4 << 3 << 3 << 3 << 3 << 3 << 3;
    for (int i = 0; i < 9; ++i)
        sizes << 4;
    QList<QByteArray> out;
    int n = 101;
    for (int size : sizes) {
        QJsonArray details;
        for (int i = 0; i < size; ++i, ++n)
            details.append(readingQuestion(n, i == 0));
        const QJsonObject section{{u"quizContentID"_s, u"RC-BENCH-S%1"_s.arg(n)},
                                  {u"didFinished"_s, false},
                                  {u"score"_s, 0},
                                  {u"quizName"_s, u"Reading"_s},
                                  {u"audioLink"_s, u"nil"_s},
                                  {u"quizDirection"_s, words(20, n)},
                                  {u"audioLinkNoDirection"_s, u"nil"_s},
                                  {u"quizDetails"_s, details}};
        out << QJsonDocument(section).toJson(QJsonDocument::Compact);
    }
    return out;
}

const Payload& listeningPayload() {
    static const Payload payload = [] {
        Payload p = bench::makePayload(settings::listeningContentKey, listeningPlaintexts());
        p.items = 100;
        return p;
    }();
    return payload;
}

const Payload& readingPayload() {
    static const Payload payload = [] {
        Payload p = bench::makePayload(settings::readingContentKey, readingPlaintexts());
        p.items = 100;
        return p;
    }();
    return payload;
}

// The bare path: a new EVP context per ciphertext, decrypt, parse JSON. No Base64, hex, UTF-8 check or reader.
qsizetype bareDecryptAndParse(QByteArrayView key, const QList<QByteArray>& ciphertexts) {
    qsizetype objects = 0;
    for (const QByteArray& ciphertext : ciphertexts) {
        CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
        QByteArray plaintext(ciphertext.size(), Qt::Uninitialized);
        auto* out = reinterpret_cast<unsigned char*>(plaintext.data());
        int written = 0;
        int last = 0;
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(ivBytes.constData()));
        EVP_DecryptUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(ciphertext.constData()),
                          static_cast<int>(ciphertext.size()));
        if (EVP_DecryptFinal_ex(context.get(), out + written, &last) != 1)
            continue;
        plaintext.truncate(written + last);
        const QJsonDocument document = QJsonDocument::fromJson(plaintext);
        objects += document.isObject() ? 1 : 0;
        benchmark::DoNotOptimize(document);
    }
    return objects;
}

// The full path: the body read into the envelope, every element decoded, the Listening questions converted to the
// form the pages use. Yields the number of questions.
qsizetype decodeListening(const Payload& payload) {
    const auto envelope = EncryptedEnvelope::fromBody(payload.body, nullptr);
    const QList<ActualListeningQuestionDetailModel> items = envelope->decodeEach(
        [](QByteArrayView text, const QString& iv) { return decryptLCTest(text, iv, settings::listeningContentKey); });
    QList<Questions> questions;
    questions.reserve(items.size());
    for (const auto& item : items)
        questions.append(item.toQuestions());
    benchmark::DoNotOptimize(questions);
    return questions.size();
}

qsizetype decodeReading(const Payload& payload) {
    const auto envelope = EncryptedEnvelope::fromBody(payload.body, nullptr);
    const auto sections = envelope->decodeEach([](QByteArrayView text, const QString& iv) {
        return decryptRCTest(text, u"ETS2024RC1"_s, iv, settings::readingContentKey);
    });
    qsizetype questions = 0;
    for (const auto& section : sections)
        questions += section.quizDetails.size();
    benchmark::DoNotOptimize(sections);
    return questions;
}

void BM_ListeningFull(benchmark::State& state) {
    const Payload& payload = listeningPayload();
    for (auto _ : state) {
        if (decodeListening(payload) != payload.items)
            state.SkipWithError("not every question decoded");
    }
    state.SetItemsProcessed(state.iterations() * payload.items);
}

void BM_ListeningBare(benchmark::State& state) {
    const Payload& payload = listeningPayload();
    for (auto _ : state) {
        if (bareDecryptAndParse(settings::listeningContentKey, payload.rawCiphertexts) != payload.rawCiphertexts.size())
            state.SkipWithError("not every payload parsed");
    }
    state.SetItemsProcessed(state.iterations() * payload.items);
}

void BM_ReadingFull(benchmark::State& state) {
    const Payload& payload = readingPayload();
    for (auto _ : state) {
        if (decodeReading(payload) != payload.items)
            state.SkipWithError("not every question decoded");
    }
    state.SetItemsProcessed(state.iterations() * payload.items);
}

void BM_ReadingBare(benchmark::State& state) {
    const Payload& payload = readingPayload();
    for (auto _ : state) {
        if (bareDecryptAndParse(settings::readingContentKey, payload.rawCiphertexts) != payload.rawCiphertexts.size())
            state.SkipWithError("not every payload parsed");
    }
    state.SetItemsProcessed(state.iterations() * payload.items);
}

double threadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The full and the bare path in turns, each pair timed on the thread's CPU clock. Counters: the median time of
// each and the median of the pairs' ratios. A machine that other work slows now and then slows both halves of a
// pair alike, so this ratio holds steadier than one of two benchmarks run a second apart.
void BM_Pairs(benchmark::State& state, const Payload& (*payloadOf)(), qsizetype (*full)(const Payload&),
              QByteArrayView key) {
    const Payload& payload = payloadOf();
    std::vector<double> fullTimes;
    std::vector<double> bareTimes;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double start = threadCpuMicroseconds();
        if (full(payload) != payload.items)
            state.SkipWithError("not every question decoded");
        const double middle = threadCpuMicroseconds();
        if (bareDecryptAndParse(key, payload.rawCiphertexts) != payload.rawCiphertexts.size())
            state.SkipWithError("not every payload parsed");
        const double end = threadCpuMicroseconds();
        fullTimes.push_back(middle - start);
        bareTimes.push_back(end - middle);
        if (end > middle)
            ratios.push_back((middle - start) / (end - middle));
    }
    state.counters["full_us"] = median(fullTimes);
    state.counters["bare_us"] = median(bareTimes);
    state.counters["ratio"] = median(ratios);
}

// Only the response body read into the envelope and its texts taken out: the part of the full path that the bare
// path does not have to do at all.
void BM_EnvelopeOnly(benchmark::State& state, const Payload& (*payloadOf)()) {
    const Payload& payload = payloadOf();
    for (auto _ : state) {
        const auto envelope = EncryptedEnvelope::fromBody(payload.body, nullptr);
        qsizetype characters = 0;
        for (const std::optional<QByteArray>& element : envelope->data)
            characters += element->size();
        benchmark::DoNotOptimize(characters);
    }
}

BENCHMARK(BM_ListeningFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListeningBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingBare)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EnvelopeOnly, Listening, listeningPayload)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EnvelopeOnly, Reading, readingPayload)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pairs, Listening, listeningPayload, decodeListening, settings::listeningContentKey)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pairs, Reading, readingPayload, decodeReading, settings::readingContentKey)
    ->Unit(benchmark::kMicrosecond);

// Prints the usual table, remembers each benchmark's CPU time per iteration, and adds the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {} // plain text: the figures end up in logs

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With --benchmark_repetitions the median replaces the single runs (it is reported after them).
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                cpuTime[run.run_name.function_name] = run.GetAdjustedCPUTime();
                if (const auto ratio = run.counters.find("ratio"); ratio != run.counters.end())
                    pairs[run.benchmark_name()] = run.counters;
            }
        }
    }

    void printRatio(const char* payload, const std::string& full, const std::string& bare) const {
        const auto f = cpuTime.find(full);
        const auto b = cpuTime.find(bare);
        if (f != cpuTime.end() && b != cpuTime.end() && b->second > 0)
            std::printf("%s payload: full decoding %.1f us, bare AES + JSON %.1f us, overhead ratio %.2f\n", payload,
                        f->second, b->second, f->second / b->second);
        const auto p = pairs.find(std::string("BM_Pairs/") + payload);
        if (p != pairs.end())
            std::printf("%s payload, in turns: full %.1f us, bare %.1f us, median ratio of the pairs %.2f\n", payload,
                        p->second.at("full_us").value, p->second.at("bare_us").value, p->second.at("ratio").value);
    }

private:
    std::map<std::string, double> cpuTime;
    std::map<std::string, benchmark::UserCounters> pairs;
};

} // namespace

int main(int argc, char** argv) {
    setLogSink([](const QString&) {}); // a decoding failure is reported by the benchmark itself
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("Listening", "BM_ListeningFull", "BM_ListeningBare");
    reporter.printRatio("Reading", "BM_ReadingFull", "BM_ReadingBare");
    benchmark::Shutdown();
    return 0;
}
