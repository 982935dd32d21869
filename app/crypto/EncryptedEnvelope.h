// The shape of an encrypted-list response: a JSON list whose element 0 holds "user", the IV as hexadecimal text,
// and "data", a list of Base64 ciphertexts, one record each.
#pragma once

#include "core/Log.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QString>

#include <optional>
#include <type_traits>

namespace kobalin {

struct EncryptedEnvelope {
    QString ivText;  // "user"
    QJsonArray data; // "data"; each element should be a Base64 text

    // A body that is not a JSON list, or lacks element 0 (an object), its text "user" or its list "data", is a
    // failure of the request: nothing is returned and `error` says why. Nothing is logged here; the request
    // owner logs with its own prefix.
    static std::optional<EncryptedEnvelope> fromJson(const QJsonArray& list, QString* error);
    static std::optional<EncryptedEnvelope> fromBody(const QByteArray& body, QString* error);

    // Applies `decode(ciphertext, ivText)` to every element of "data" in order and keeps the records it yields.
    // An element that is not a text is logged as a decryption failure and skipped like one that does not decode.
    template <typename Decode> auto decodeEach(Decode&& decode) const {
        using Result = std::invoke_result_t<Decode&, const QString&, const QString&>;
        using Record = typename Result::value_type;
        QList<Record> records;
        records.reserve(data.size());
        for (qsizetype i = 0; i < data.size(); ++i) {
            const QJsonValue element = data.at(i);
            if (!element.isString()) {
                logNonTextElement(i);
                continue;
            }
            if (Result record = decode(element.toString(), ivText))
                records.append(*std::move(record));
        }
        return records;
    }

private:
    static void logNonTextElement(qsizetype index);
};

} // namespace kobalin
