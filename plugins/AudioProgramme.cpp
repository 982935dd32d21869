/*
 * Keeps one optional duration per clip; every programme position is derived by summing durations
 * in clip order, so reset must come before setClipDuration and locate.
 */
#include "AudioProgramme.h"

#include <algorithm>

namespace kobalin {

void AudioProgramme::reset(qsizetype clipCount) {
    m_durations = QList<std::optional<qint64>>(clipCount);
}

void AudioProgramme::setClipDuration(qsizetype clip, qint64 durationMs) {
    // Indexes outside the programme are ignored, and a negative duration is stored as 0.
    if (clip >= 0 && clip < m_durations.size())
        m_durations[clip] = std::max<qint64>(durationMs, 0);
}

bool AudioProgramme::durationsKnown() const {
    return std::all_of(m_durations.begin(), m_durations.end(), [](const auto& d) { return d.has_value(); });
}

qint64 AudioProgramme::totalDuration() const {
    return durationsKnown() ? clipStart(m_durations.size()) : 0;
}

qint64 AudioProgramme::clipStart(qsizetype clip) const {
    qint64 start = 0;
    // A clip index past the end counts every clip, so clipStart(clipCount()) is the whole length.
    for (qsizetype i = 0; i < std::min(clip, m_durations.size()); ++i)
        start += m_durations[i].value_or(0);
    return start;
}

AudioProgramme::Place AudioProgramme::locate(qint64 positionMs) const {
    Q_ASSERT(!m_durations.isEmpty() && durationsKnown());
    // With durations 3000 and 2000, 3000 gives clip 1 offset 0, and 9000 clamps to 5000, giving
    // clip 1 offset 2000.
    qint64 remaining = std::clamp<qint64>(positionMs, 0, totalDuration());
    const qsizetype last = m_durations.size() - 1;
    for (qsizetype clip = 0; clip < last; ++clip) {
        const qint64 duration = *m_durations[clip];
        if (remaining < duration)
            return {clip, remaining};
        remaining -= duration;
    }
    return {last, std::min(remaining, *m_durations[last])};
}

} // namespace kobalin
