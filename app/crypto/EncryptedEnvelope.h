// The shape of an encrypted-list response: a JSON list whose element 0 holds "user", the IV as hexadecimal text,
// and "data", a list of Base64 ciphertexts, one record each.
#pragma once

#include "core/Log.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QList>
#include <QString>

#include <optional>
#include <type_traits>

namespace kobalin {

struct EncryptedEnvelope {
    QString ivText; // "user"
    // "data": the bytes of each element's text (its Base64 characters as they stand in the body); nothing for an
    // element that is not a text.
    QList<std::optional<QByteArray>> data;

    // A body that is not a JSON list, or lacks element 0 (an object), its text "user" or its list "data", is a
    // failure of the request: nothing is returned and `error` says why. Nothing is logged here; the request
    // owner logs with its own prefix.
    static std::optional<EncryptedEnvelope> fromJson(const QJsonArray& list, QString* error);
    // The same from the body's bytes. The usual body, `[{"user":"…","data":["…",…]}]`, is read without building a
    // JSON document, its texts left in place in the body (shared, not copied); any other body is read as JSON.
    static std::optional<EncryptedEnvelope> fromBody(const QByteArray& body, QString* error);

    // Applies `decode(ciphertext, ivText)` to every element of "data" in order and keeps the records it yields.
    // An element that is not a text is logged as a decryption failure and skipped like one that does not decode.
    template <typename Decode> auto decodeEach(Decode&& decode) const {
        using Result = std::invoke_result_t<Decode&, QByteArrayView, const QString&>;
        QList<typename Result::value_type> records;
        records.reserve(data.size());
        forEachDecoded(decode, [&records](auto&& record) { records.append(std::move(record)); });
        return records;
    }

    // The same, handing each record to `take` as soon as it is decoded and keeping none: a caller that sums the
    // records holds one at a time.
    template <typename Decode, typename Take> void forEachDecoded(Decode&& decode, Take&& take) const {
        using Result = std::invoke_result_t<Decode&, QByteArrayView, const QString&>;
        for (qsizetype i = 0; i < data.size(); ++i) {
            const std::optional<QByteArray>& element = data.at(i);
            if (!element) {
                logNonTextElement(i);
                continue;
            }
            if (Result record = decode(QByteArrayView(*element), ivText))
                take(*std::move(record));
        }
    }

private:
    static void logNonTextElement(qsizetype index);

    QByteArray m_body; // the body the texts of "data" point into, when they were left in place
};

} // namespace kobalin
