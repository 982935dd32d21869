#include "crypto/EncryptedEnvelope.h"

#include "content/FieldReader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstring>

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {

// Whether a text can stand in a JSON body as it is and is ASCII: no backslash (an escape would change it), no
// control character (JSON refuses those), no byte above 0x7f (left to the JSON reader's UTF-8 check). Eight bytes
// at a time: Base64 texts make up nearly all of a body.
bool plainAscii(QByteArrayView text) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    constexpr std::uint64_t backslashes = ones * '\\';
    qsizetype i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        const std::uint64_t belowSpace = (word - ones * 0x20) & ~word & highs; // some byte < 0x20
        const std::uint64_t diff = word ^ backslashes;
        const std::uint64_t backslash = (diff - ones) & ~diff & highs; // some byte == '\\'
        if ((belowSpace | backslash | (word & highs)) != 0)
            return false;
    }
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == '\\' || c > 0x7f)
            return false;
    }
    return true;
}

// Reads `[{"user":"…","data":["…",…]}]` (any JSON whitespace, the two keys in either order, each once) and
// nothing else: anything it does not expect makes it give up, and the body is read as JSON instead. Whatever it
// accepts, the JSON reader reads to the same envelope.
class PlainEnvelopeReader {
public:
    explicit PlainEnvelopeReader(const QByteArray& body) : m_body(body) {}

    std::optional<EncryptedEnvelope> read() {
        std::optional<QByteArrayView> user;
        std::optional<QList<std::optional<QByteArray>>> data;
        if (!take('[') || !take('{'))
            return std::nullopt;
        do {
            const std::optional<QByteArrayView> key = text();
            if (!key || !take(':'))
                return std::nullopt;
            if (*key == "user" && !user) {
                if (!(user = text()))
                    return std::nullopt;
            } else if (*key == "data" && !data) {
                if (!(data = texts()))
                    return std::nullopt;
            } else {
                return std::nullopt;
            }
        } while (take(','));
        if (!take('}') || !take(']') || !user || !data)
            return std::nullopt;
        skipSpace();
        if (m_at != m_body.size())
            return std::nullopt;
        EncryptedEnvelope envelope;
        envelope.ivText = QString::fromLatin1(*user);
        envelope.data = *std::move(data);
        return envelope;
    }

private:
    void skipSpace() {
        while (m_at < m_body.size()) {
            const char c = m_body[m_at];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
                return;
            ++m_at;
        }
    }

    bool take(char c) {
        skipSpace();
        if (m_at >= m_body.size() || m_body[m_at] != c)
            return false;
        ++m_at;
        return true;
    }

    std::optional<QByteArrayView> text() {
        if (!take('"'))
            return std::nullopt;
        const qsizetype end = m_body.indexOf('"', m_at);
        if (end < 0)
            return std::nullopt;
        const QByteArrayView found(m_body.constData() + m_at, end - m_at);
        if (!plainAscii(found))
            return std::nullopt;
        m_at = end + 1;
        return found;
    }

    // A list of texts, each kept as bytes pointing into the body.
    std::optional<QList<std::optional<QByteArray>>> texts() {
        if (!take('['))
            return std::nullopt;
        QList<std::optional<QByteArray>> list;
        if (take(']'))
            return list;
        do {
            const std::optional<QByteArrayView> element = text();
            if (!element)
                return std::nullopt;
            list.append(QByteArray::fromRawData(element->data(), element->size()));
        } while (take(','));
        if (!take(']'))
            return std::nullopt;
        return list;
    }

    const QByteArray& m_body;
    qsizetype m_at = 0;
};

} // namespace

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
    const QJsonArray data = read.requiredArray("data"_L1);
    if (!read.finish(error))
        return std::nullopt;
    envelope.data.reserve(data.size());
    for (const QJsonValue& element : data) {
        envelope.data.append(element.isString() ? std::optional(element.toString().toUtf8()) : std::nullopt);
    }
    return envelope;
}

std::optional<EncryptedEnvelope> EncryptedEnvelope::fromBody(const QByteArray& body, QString* error) {
    if (std::optional<EncryptedEnvelope> envelope = PlainEnvelopeReader(body).read()) {
        envelope->m_body = body; // shared, not copied: the texts of "data" point into it
        return envelope;
    }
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
