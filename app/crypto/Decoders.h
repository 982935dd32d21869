// The decoders of encrypted main-service payloads: one Base64 ciphertext of an encrypted list in (its characters
// as bytes), one record out.
//
// Each decoder takes the ciphertext, the envelope's IV as hexadecimal text and the key text (its UTF-8 bytes are
// the key: 24 bytes select AES-192, 32 bytes AES-256; pass the matching constant of kobalin::settings). It
// decrypts with AES-CBC and PKCS#7 padding, decodes strict UTF-8, parses JSON and reads the record. Any failure
// writes one line "Decryption or JSON parsing failed: <cause>" to the log and yields nothing, so a caller keeps
// the records that decode and drops the rest.
#pragma once

#include "content/ActualListeningQuestionDetailModel.h"
#include "content/ActualTestTitleDataModel.h"
#include "content/FinishQuizModel.h"
#include "content/Questions.h"
#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "content/TitlePageDataModel.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kobalin {

// A test of the catalogue; key settings::testTitleKey.
std::optional<ActualTestTitleDataModel> decryptTestTitle(QByteArrayView ciphertext, const QString& ivText,
                                                         QByteArrayView keyText);

// A Listening test question; key settings::listeningContentKey.
std::optional<ActualListeningQuestionDetailModel> decryptLCTest(QByteArrayView ciphertext, const QString& ivText,
                                                                QByteArrayView keyText);

// A Reading test or quiz section; key settings::readingContentKey. When `testId` contains "Quiz" the plaintext
// is a JSON list whose element 0 is the section object; otherwise it is the object itself.
std::optional<QuizTopSectionDataAndQuestionDetailsModel> decryptRCTest(QByteArrayView ciphertext, const QString& testId,
                                                                       const QString& ivText, QByteArrayView keyText);

// A quiz of a part's catalogue; key settings::quizTitleKey.
std::optional<TitlePageDataModel> decryptQuizTitle(QByteArrayView ciphertext, const QString& ivText,
                                                   QByteArrayView keyText);

// The records of one finished quiz; key settings::finishedQuizKey.
std::optional<FinishQuizModel> decryptFinishQuizModel(QByteArrayView ciphertext, const QString& ivText,
                                                      QByteArrayView keyText);

// The question of a saved answer; the caller chooses the key from the question's section and origin. The plaintext
// is always one object, whatever `testId` holds.
std::optional<Questions> decryptRCFavAnswer(QByteArrayView ciphertext, const QString& testId, const QString& ivText,
                                            QByteArrayView keyText);

} // namespace kobalin
