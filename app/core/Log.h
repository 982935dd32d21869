// The diagnostic log: plain lines on standard output, no levels, no file.
#pragma once

#include <QString>

#include <functional>

namespace kobalin {

namespace logprefix {
inline constexpr char mainService[] = "error ";        // main-service failures
inline constexpr char webInterface[] = "webApiError "; // web-interface failures
inline constexpr char decryption[] = "Decryption or JSON parsing failed: ";
inline constexpr char couldNotLaunch[] = "Could not launch ";
inline constexpr char audioSource[] = "Error loading audio source: ";
inline constexpr char audioStream[] = "A stream error occurred: ";
} // namespace logprefix

// Writes one line to standard output (or to the sink installed by a test) and flushes it. Texts from a service, the
// relay or a file may hold line breaks or terminal escapes: every control character (C0, DEL, C1) and the Unicode
// line and paragraph separators are written escaped (\n, \r, \t, otherwise \u followed by four hexadecimal
// digits), so one call is always one line and nothing reaches the terminal as a command.
void logLine(const QString& line);

// Routes log lines to `sink` instead of standard output; an empty function restores standard output.
// Tests use it to count and read the lines an operation writes.
void setLogSink(std::function<void(const QString&)> sink);

} // namespace kobalin
