#include "content/JsonPull.h"

#include <QString>
#include <QStringDecoder>

#include <bit>
#include <cstring>

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {

static_assert(std::endian::native == std::endian::little, "plainRun reads eight bytes as a little-endian word");

// How many bytes from `at` a text copies as they are: anything but '"', '\\' and control characters. `high` is
// set when one of them is above 0x7f (UTF-8, to be checked). Eight bytes at a time: texts make up nearly all of a
// question.
qsizetype textRun(const char* at, const char* end, bool& high) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const char* p = at;
    std::uint64_t highBits = 0;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        const std::uint64_t quote = word ^ (ones * '"');
        const std::uint64_t backslash = word ^ (ones * '\\');
        const std::uint64_t stop = ((word - ones * 0x20) & ~word & highs)       // a byte below 0x20
                                   | ((quote - ones) & ~quote & highs)          // a '"'
                                   | ((backslash - ones) & ~backslash & highs); // a '\\'
        if (stop) { // the lowest flag is exact (a borrow only reaches bytes above a flagged one)
            const int bytes = std::countr_zero(stop) / 8;
            highBits |= word & highs & ((std::uint64_t(1) << (8 * bytes)) - 1);
            high = high || highBits != 0;
            return p - at + bytes;
        }
        highBits |= word & highs;
    }
    high = high || highBits != 0;
    for (; p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == '"' || c == '\\')
            break;
        high = high || c > 0x7f;
    }
    return p - at;
}

// Qt's own UTF-8 decoder, as its JSON reader applies it to texts: a byte sequence that is not UTF-8 gives nothing.
// The text is decoded into a buffer the thread keeps until the next call (a value copies the characters it keeps),
// so a long text costs no allocation of its own.
const QString* fromUtf8(QByteArrayView bytes) {
    constexpr qsizetype keptCharacters = 32 * 1024;
    thread_local QString buffer;
    if (buffer.capacity() > keptCharacters)
        buffer = QString();
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    buffer.resize(decoder.requiredSpace(bytes.size()));
    const QChar* end = decoder.appendToBuffer(buffer.data(), bytes);
    if (decoder.hasError())
        return nullptr;
    buffer.truncate(end - buffer.constData());
    return &buffer;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The four hex digits after "\u" at `at` (at least four bytes), or -1.
int codeUnit(const char* at) {
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexValue(at[i]);
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

bool isHighSurrogate(int unit) {
    return unit >= 0xd800 && unit <= 0xdbff;
}

bool isLowSurrogate(int unit) {
    return unit >= 0xdc00 && unit <= 0xdfff;
}

// The text of a JSON string's raw bytes that hold escapes (checked by rawText): runs of UTF-8 and escapes in order;
// nothing when a run is not UTF-8.
std::optional<QString> unescaped(QByteArrayView raw) {
    QString text;
    text.reserve(raw.size());
    const char* p = raw.data();
    const char* end = p + raw.size();
    while (p < end) {
        const char* escape = static_cast<const char*>(std::memchr(p, '\\', static_cast<std::size_t>(end - p)));
        const QString* run = fromUtf8(QByteArrayView(p, (escape ? escape : end) - p));
        if (!run)
            return std::nullopt;
        text += *run;
        if (!escape)
            break;
        p = escape + 2;
        switch (escape[1]) {
        case 'b':
            text += u'\b';
            break;
        case 'f':
            text += u'\f';
            break;
        case 'n':
            text += u'\n';
            break;
        case 'r':
            text += u'\r';
            break;
        case 't':
            text += u'\t';
            break;
        case 'u':
            text += QChar(char16_t(codeUnit(p)));
            p += 4;
            break;
        default: // '"', '\\' or '/'
            text += QLatin1Char(escape[1]);
        }
    }
    return text;
}

} // namespace

void JsonPull::skipSpace() {
    while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
        ++m_at;
}

bool JsonPull::take(char c) {
    skipSpace();
    if (m_gaveUp || m_at == m_end || *m_at != c) {
        m_gaveUp = true;
        return false;
    }
    ++m_at;
    return true;
}

bool JsonPull::enterObject() {
    m_first = true;
    return take('{');
}

bool JsonPull::enterList() {
    m_first = true;
    return take('[');
}

std::optional<QByteArrayView> JsonPull::nextKey() {
    skipSpace();
    if (m_gaveUp || m_at == m_end) {
        m_gaveUp = true;
        return std::nullopt;
    }
    if (*m_at == '}') {
        ++m_at;
        m_first = false;
        return std::nullopt;
    }
    if (!m_first && !take(','))
        return std::nullopt;
    m_first = false;
    Text kind = Text::plain;
    skipSpace();
    const std::optional<QByteArrayView> key = rawText(&kind);
    if (!key || kind != Text::plain || !take(':')) {
        m_gaveUp = true;
        return std::nullopt;
    }
    return key;
}

bool JsonPull::nextElement() {
    skipSpace();
    if (m_gaveUp || m_at == m_end) {
        m_gaveUp = true;
        return false;
    }
    if (*m_at == ']') {
        ++m_at;
        m_first = false;
        return false;
    }
    if (!m_first && !take(','))
        return false;
    m_first = false;
    return true;
}

std::optional<QByteArrayView> JsonPull::rawText(Text* kind) {
    if (m_at == m_end || *m_at != '"') {
        m_gaveUp = true;
        return std::nullopt;
    }
    const char* start = ++m_at;
    *kind = Text::plain;
    bool high = false;
    for (;;) {
        m_at += textRun(m_at, m_end, high);
        if (m_at == m_end)
            break;
        const auto c = static_cast<unsigned char>(*m_at);
        if (c == '"') {
            const QByteArrayView raw(start, m_at - start);
            ++m_at;
            if (high && *kind == Text::plain)
                *kind = Text::utf8;
            return raw;
        }
        if (c != '\\' || m_end - m_at < 2)
            break; // a control character, or a text cut short
        *kind = Text::escaped;
        const char escaped = m_at[1];
        if (escaped == 'u') {
            // One code unit, or a surrogate pair written as two escapes; a lone surrogate is left to Qt.
            if (m_end - m_at < 6)
                break;
            const int unit = codeUnit(m_at + 2);
            if (unit < 0 || isLowSurrogate(unit))
                break;
            m_at += 6;
            if (isHighSurrogate(unit)) {
                if (m_end - m_at < 6 || m_at[0] != '\\' || m_at[1] != 'u' || !isLowSurrogate(codeUnit(m_at + 2)))
                    break;
                m_at += 6;
            }
        } else if (std::strchr("\"\\/bfnrt", escaped) && escaped != '\0') {
            m_at += 2;
        } else {
            break;
        }
    }
    m_gaveUp = true;
    return std::nullopt;
}

QJsonValue JsonPull::textOf(QByteArrayView raw, Text kind) {
    if (kind == Text::escaped) {
        std::optional<QString> text = unescaped(raw);
        return text ? QJsonValue(*std::move(text)) : QJsonValue(QJsonValue::Undefined);
    }
    const QString* text = fromUtf8(raw);
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Undefined);
}

QJsonValue JsonPull::number() {
    const char* start = m_at;
    if (m_at < m_end && *m_at == '-')
        ++m_at;
    const char* digits = m_at;
    while (m_at < m_end && *m_at >= '0' && *m_at <= '9')
        ++m_at;
    const qsizetype count = m_at - digits;
    const bool fraction = m_at < m_end && (*m_at == '.' || *m_at == 'e' || *m_at == 'E');
    if (count == 0 || count > 15 || (count > 1 && *digits == '0') || fraction) {
        m_gaveUp = true;
        return QJsonValue(QJsonValue::Undefined);
    }
    qint64 value = 0;
    for (const char* p = digits; p < m_at; ++p)
        value = value * 10 + (*p - '0');
    return QJsonValue(*start == '-' ? -value : value);
}

bool JsonPull::literal(std::string_view word) {
    if (m_end - m_at < static_cast<qsizetype>(word.size()) || std::string_view(m_at, word.size()) != word) {
        m_gaveUp = true;
        return false;
    }
    m_at += word.size();
    return true;
}

QJsonValue JsonPull::scalar() {
    skipSpace();
    if (m_gaveUp || m_at == m_end) {
        m_gaveUp = true;
        return QJsonValue(QJsonValue::Undefined);
    }
    switch (*m_at) {
    case '"': {
        Text kind = Text::plain;
        const std::optional<QByteArrayView> raw = rawText(&kind);
        if (!raw)
            return QJsonValue(QJsonValue::Undefined);
        if (kind == Text::plain) {
            // "nil" stands for every missing picture, sound and passage: one shared value for them all.
            static const QJsonValue nil(u"nil"_s);
            if (*raw == "nil")
                return nil;
            return QJsonValue(QLatin1StringView(*raw));
        }
        QJsonValue text = textOf(*raw, kind);
        if (text.isUndefined())
            m_gaveUp = true;
        return text;
    }
    case 't':
        return literal("true") ? QJsonValue(true) : QJsonValue(QJsonValue::Undefined);
    case 'f':
        return literal("false") ? QJsonValue(false) : QJsonValue(QJsonValue::Undefined);
    case 'n':
        return literal("null") ? QJsonValue(QJsonValue::Null) : QJsonValue(QJsonValue::Undefined);
    default:
        return number();
    }
}

bool JsonPull::skipScalar() {
    skipSpace();
    if (m_gaveUp || m_at == m_end) {
        m_gaveUp = true;
        return false;
    }
    switch (*m_at) {
    case '"': {
        Text kind = Text::plain;
        const std::optional<QByteArrayView> raw = rawText(&kind);
        if (raw && kind != Text::plain && textOf(*raw, kind).isUndefined())
            m_gaveUp = true;
        return !m_gaveUp;
    }
    case 't':
        return literal("true");
    case 'f':
        return literal("false");
    case 'n':
        return literal("null");
    default:
        number();
        return !m_gaveUp;
    }
}

bool JsonPull::finish() {
    skipSpace();
    if (m_at != m_end)
        m_gaveUp = true;
    return !m_gaveUp;
}

} // namespace kobalin
