/*
 * Writes log lines with control characters and line or paragraph separators escaped, either to the
 * sink installed by setLogSink or to standard output, where each line gets a newline and a flush.
 */
#include "core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace kobalin {

namespace {
// A function-local static, so the sink exists, empty, before the first call, whenever that
// happens.
std::function<void(const QString&)>& sink() {
    static std::function<void(const QString&)> current;
    return current;
}

bool needsEscape(QChar c) {
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

QString escapedLine(const QString& text) {
    // Most lines need no escaping and are returned as they are.
    if (std::none_of(text.begin(), text.end(), needsEscape))
        return text;
    QString line;
    line.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (!needsEscape(c))
            line += c;
        else if (c == u'\n')
            line += QLatin1String("\\n");
        else if (c == u'\r')
            line += QLatin1String("\\r");
        else if (c == u'\t')
            line += QLatin1String("\\t");
        else
            line += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return line;
}

} // namespace

void logLine(const QString& text) {
    const QString line = escapedLine(text);
    // The sink receives the line without a newline; only standard output gets one added.
    if (sink()) {
        sink()(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void setLogSink(std::function<void(const QString&)> newSink) {
    sink() = std::move(newSink);
}

} // namespace kobalin
