#include "crypto/EncryptedEnvelope.h"

#include "content/FieldReader.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<EncryptedEnvelope> EncryptedEnvelope::fromJson(const QJsonArray& list, QString* error) {
    if (list.isEmpty() || !list.first().isObject()) {
        if (error)
            *error = list.isEmpty() ? u"the encrypted list is empty"_s
                                    : u"element 0 of the encrypted list is not an object"_s;
        return std::nullopt;
    }
    const QJsonObject head = list.first().toObject();
    FieldReader read(head, u"encrypted list"_s);
    EncryptedEnvelope envelope;
    envelope.ivText = read.requiredText("user"_L1);
    envelope.data = read.requiredArray("data"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return envelope;
}

std::optional<EncryptedEnvelope> EncryptedEnvelope::fromBody(const QByteArray& body, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = u"JSON: %1 at offset %2"_s.arg(parseError.errorString()).arg(parseError.offset);
        return std::nullopt;
    }
    if (!document.isArray()) {
        if (error)
            *error = u"the response is an object, not a list"_s;
        return std::nullopt;
    }
    return fromJson(document.array(), error);
}

void EncryptedEnvelope::logNonTextElement(qsizetype index) {
    logLine(QLatin1StringView(logprefix::decryption) + u"element %1 of \"data\" is not a text"_s.arg(index));
}

} // namespace kobalin
