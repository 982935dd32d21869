#include "crypto/Decoders.h"

#include "core/Log.h"
#include "crypto/AesCbc.h"
#include "crypto/StrictDecoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {

// What every decoder does before reading its record: hexadecimal IV, Base64 ciphertext, AES-CBC, JSON (strict
// UTF-8).
std::optional<QJsonDocument> decryptJsonDocument(QByteArrayView ciphertext, const QString& ivText,
                                                 QByteArrayView keyText, QString* error) {
    QString cause;
    const auto iv = decodeHexStrict(ivText, &cause);
    if (!iv) {
        *error = u"IV: "_s + cause;
        return std::nullopt;
    }
    const auto encrypted = decodeBase64Strict(ciphertext, &cause);
    if (!encrypted) {
        *error = u"ciphertext: "_s + cause;
        return std::nullopt;
    }
    const auto plaintext = decryptAesCbc(keyText, *iv, *encrypted, error);
    if (!plaintext)
        return std::nullopt;
    // No separate UTF-8 pass: the JSON parser refuses any byte sequence that is not UTF-8, in a text, in a key or
    // anywhere else, so a plaintext that is not UTF-8 fails here.
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(*plaintext, &parseError);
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

template <typename Record>
std::optional<Record> decode(QByteArrayView ciphertext, const QString& ivText, QByteArrayView keyText,
                             PlaintextForm form) {
    QString cause;
    std::optional<Record> record;
    if (auto document = decryptJsonDocument(ciphertext, ivText, keyText, &cause)) {
        if (auto object = recordObject(*document, form, &cause))
            record = Record::fromJson(*object, &cause);
    }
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
