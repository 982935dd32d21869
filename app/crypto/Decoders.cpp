#include "crypto/Decoders.h"

#include "core/Log.h"
#include "crypto/AesCbc.h"
#include "crypto/StrictDecoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <concepts>

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {

// What every decoder does before reading its record: hexadecimal IV, Base64 ciphertext, AES-CBC, into `buffer`.
bool decryptPlaintext(QByteArrayView ciphertext, const QString& ivText, QByteArrayView keyText, QByteArray& buffer,
                      QString* error) {
    // Every element of an envelope comes with the same IV text: it is decoded once for a run of equal texts.
    thread_local QString lastIvText;
    thread_local QByteArray lastIv;
    QString cause;
    if (ivText != lastIvText || lastIvText.isNull()) {
        const auto iv = decodeHexStrict(ivText, &cause);
        if (!iv) {
            *error = u"IV: "_s + cause;
            return false;
        }
        lastIvText = ivText;
        lastIv = *iv;
    }
    if (!decodeBase64Strict(ciphertext, buffer, &cause)) {
        *error = u"ciphertext: "_s + cause;
        return false;
    }
    return decryptAesCbcInPlace(keyText, lastIv, buffer, error);
}

// The plaintext as a JSON document. No separate UTF-8 pass: the JSON parser refuses any byte sequence that is not
// UTF-8, in a text, in a key or anywhere else, so a plaintext that is not UTF-8 fails here.
std::optional<QJsonDocument> parseJson(const QByteArray& plaintext, QString* error) {
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(plaintext, &parseError);
    if (parseError.error == QJsonParseError::IllegalUTF8String) {
        *error = u"the plaintext is not valid UTF-8 (at offset %1)"_s.arg(parseError.offset);
        return std::nullopt;
    }
    if (parseError.error != QJsonParseError::NoError) {
        *error = u"JSON: %1 at offset %2"_s.arg(parseError.errorString()).arg(parseError.offset);
        return std::nullopt;
    }
    return document;
}

// How the decrypted JSON holds the record's object.
enum class PlaintextForm {
    object,           // the object itself
    listWithObjectAt0 // a list whose element 0 is the object
};

std::optional<QJsonObject> recordObject(const QJsonDocument& document, PlaintextForm form, QString* error) {
    if (form == PlaintextForm::object) {
        if (!document.isObject()) {
            *error = u"the decrypted JSON is a list, not an object"_s;
            return std::nullopt;
        }
        return document.object();
    }
    if (!document.isArray()) {
        *error = u"the decrypted JSON is an object, not a list"_s;
        return std::nullopt;
    }
    const QJsonArray list = document.array();
    if (list.isEmpty() || !list.first().isObject()) {
        *error = u"element 0 of the decrypted list is not an object"_s;
        return std::nullopt;
    }
    return list.first().toObject();
}

// Records that also read straight from the JSON text (the questions of a test).
template <typename Record>
concept ReadsJsonText = requires(JsonPull& json) {
    { Record::fromJson(json) } -> std::same_as<std::optional<Record>>;
};

// The record read from the JSON text without a document; nothing when the quick reading gives up (or the record
// has no such reading). One named result throughout: a record moves member by member.
template <typename Record> std::optional<Record> readJsonText(QByteArrayView plaintext, PlaintextForm form) {
    if constexpr (!ReadsJsonText<Record>) {
        return std::nullopt;
    } else {
        JsonPull json(plaintext);
        const bool list = form == PlaintextForm::listWithObjectAt0;
        if (list && !(json.enterList() && json.nextElement()))
            json.giveUp();
        std::optional<Record> record = Record::fromJson(json); // nothing at once after giving up
        // More elements of a list are left to the JSON reader, which checks them.
        if ((list && json.nextElement()) || !json.finish())
            record.reset();
        return record;
    }
}

// The record of a decrypted plaintext: read from the text directly when the quick reading takes it, otherwise (and
// for every failure, with its reason) through Qt's JSON reader and the record's fromJson.
template <typename Record>
std::optional<Record> readPlaintext(const QByteArray& plaintext, PlaintextForm form, QString* cause) {
    std::optional<Record> record = readJsonText<Record>(plaintext, form);
    if (!record) {
        if (const auto document = parseJson(plaintext, cause)) {
            if (const auto object = recordObject(*document, form, cause))
                record = Record::fromJson(*object, cause);
        }
    }
    return record;
}

template <typename Record>
std::optional<Record> decode(QByteArrayView ciphertext, const QString& ivText, QByteArrayView keyText,
                             PlaintextForm form) {
    // The plaintext goes into a buffer the thread keeps for the next element (the records copy what they keep),
    // unless it grew large.
    constexpr qsizetype keptBufferBytes = 64 * 1024;
    thread_local QByteArray plaintext;
    QString cause;
    const bool decrypted = decryptPlaintext(ciphertext, ivText, keyText, plaintext, &cause);
    std::optional<Record> record = decrypted ? readPlaintext<Record>(plaintext, form, &cause) : std::optional<Record>();
    if (plaintext.capacity() > keptBufferBytes)
        plaintext = QByteArray();
    if (!record)
        logLine(QLatin1StringView(logprefix::decryption) + cause);
    return record;
}

PlaintextForm sectionForm(const QString& testId) {
    return testId.contains("Quiz"_L1) ? PlaintextForm::listWithObjectAt0 : PlaintextForm::object;
}

} // namespace

std::optional<ActualTestTitleDataModel> decryptTestTitle(QByteArrayView ciphertext, const QString& ivText,
                                                         QByteArrayView keyText) {
    return decode<ActualTestTitleDataModel>(ciphertext, ivText, keyText, PlaintextForm::object);
}

std::optional<ActualListeningQuestionDetailModel> decryptLCTest(QByteArrayView ciphertext, const QString& ivText,
                                                                QByteArrayView keyText) {
    return decode<ActualListeningQuestionDetailModel>(ciphertext, ivText, keyText, PlaintextForm::object);
}

std::optional<QuizTopSectionDataAndQuestionDetailsModel> decryptRCTest(QByteArrayView ciphertext, const QString& testId,
                                                                       const QString& ivText, QByteArrayView keyText) {
    return decode<QuizTopSectionDataAndQuestionDetailsModel>(ciphertext, ivText, keyText, sectionForm(testId));
}

std::optional<TitlePageDataModel> decryptQuizTitle(QByteArrayView ciphertext, const QString& ivText,
                                                   QByteArrayView keyText) {
    return decode<TitlePageDataModel>(ciphertext, ivText, keyText, PlaintextForm::object);
}

std::optional<FinishQuizModel> decryptFinishQuizModel(QByteArrayView ciphertext, const QString& ivText,
                                                      QByteArrayView keyText) {
    return decode<FinishQuizModel>(ciphertext, ivText, keyText, PlaintextForm::object);
}

std::optional<Questions> decryptRCFavAnswer(QByteArrayView ciphertext, const QString& /*testId*/, const QString& ivText,
                                            QByteArrayView keyText) {
    return decode<Questions>(ciphertext, ivText, keyText, PlaintextForm::object);
}

} // namespace kobalin
