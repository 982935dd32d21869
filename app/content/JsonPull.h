// A strict reader that walks one JSON text in order, straight from its bytes, so a record reader can build its
// record without a QJsonDocument. It takes only the shapes the content records usually have: objects and lists,
// texts (UTF-8, the usual escapes), whole numbers of up to 15 digits, true, false and null. On anything else (a
// fraction or exponent, a lone surrogate escape, a control character in a text, bytes that are not UTF-8, a repeated
// member, a container where a record expects a plain value, text that is not JSON at all) it gives up without
// judging, and the caller reads the same text with Qt's JSON reader and the record's fromJson, which decide.
// Whatever it accepts, that reading gives the same record.
#pragma once

#include <QByteArrayView>
#include <QJsonValue>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kobalin {

class JsonPull {
public:
    explicit JsonPull(QByteArrayView json) : m_at(json.data()), m_end(json.data() + json.size()) {}

    // The text holds something this reader does not take; every later call fails.
    bool gaveUp() const { return m_gaveUp; }
    // Stops the reading: the caller met something its record does not take.
    void giveUp() { m_gaveUp = true; }

    // Consumes the '{' of an object, or gives up.
    bool enterObject();
    // The key of the object's next member, its ':' consumed; nothing at the object's end ('}' consumed) or after
    // giving up (gaveUp() tells which). Keys are taken as plain ASCII without escapes.
    std::optional<QByteArrayView> nextKey();
    // Consumes the '[' of a list, or gives up.
    bool enterList();
    // Whether the list has another element (its ',' consumed); false at its end (']' consumed) or after giving up.
    bool nextElement();

    // A text, whole number, true, false or null, as Qt's JSON reader gives it; undefined after giving up.
    QJsonValue scalar();
    // The same, read and dropped.
    bool skipScalar();
    // Only whitespace is left; gives up otherwise.
    bool finish();

    // A member of `Record` that keeps its value as it stands.
    template <typename Record> struct Member {
        std::string_view key;
        QJsonValue Record::*value;
    };

    // Reads the object that comes next into `record`: a key of `members` takes its value, `other(key)` reads the
    // value of any other key it knows (returning true), and the values of keys nobody knows are read and dropped.
    // False when the reading gave up, also when a key of `members` comes twice.
    template <typename Record, std::size_t count, typename Other>
    bool readObject(Record& record, const Member<Record> (&members)[count], Other&& other) {
        static_assert(count <= 64, "one bit per member marks the members read");
        if (!enterObject())
            return false;
        std::uint64_t seen = 0;
        while (const std::optional<QByteArrayView> key = nextKey()) {
            const std::string_view name(key->data(), static_cast<std::size_t>(key->size()));
            std::size_t i = 0;
            while (i < count && members[i].key != name)
                ++i;
            if (i < count) {
                if (seen & (std::uint64_t(1) << i))
                    giveUp();
                seen |= std::uint64_t(1) << i;
                record.*(members[i].value) = scalar();
            } else if (!other(*key)) {
                skipScalar();
            }
        }
        return !m_gaveUp;
    }

    // Reads the object that comes next into a new `Record`: `members` as readObject does, and the value of the key
    // `nested`, which must come once, read by `readNested(record)`. Nothing when the reading gives up (it does when
    // `nested` is missing or comes twice: the record's fromJson(QJsonObject) is left to report it).
    template <typename Record, std::size_t count, typename ReadNested>
    std::optional<Record> readRecord(const Member<Record> (&members)[count], std::string_view nested,
                                     ReadNested&& readNested) {
        std::optional<Record> record(std::in_place); // filled where it is returned: a record moves member by member
        bool nestedRead = false;
        const auto readOther = [&](QByteArrayView key) {
            if (std::string_view(key.data(), static_cast<std::size_t>(key.size())) != nested)
                return false;
            if (nestedRead)
                giveUp();
            nestedRead = true;
            readNested(*record);
            return true;
        };
        if (!readObject(*record, members, readOther) || !nestedRead) {
            giveUp();
            record.reset();
        }
        return record;
    }

private:
    enum class Text { plain, utf8, escaped };

    void skipSpace();
    bool take(char c);
    // The raw bytes of the text that comes next (between its quotes, quotes consumed) and what it holds.
    std::optional<QByteArrayView> rawText(Text* kind);
    // The text those bytes stand for (not plain ASCII); undefined when they are not UTF-8.
    static QJsonValue textOf(QByteArrayView raw, Text kind);
    QJsonValue number();
    bool literal(std::string_view word);

    const char* m_at;
    const char* m_end;
    bool m_first = false; // a container was just entered: no ',' before its first member
    bool m_gaveUp = false;
};

} // namespace kobalin
