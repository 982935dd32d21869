// The arithmetic of a programme made of clips played one after the other: where each clip starts, which clip
// holds a programme position, and how long the whole is. No I/O; PlaylistAudioPlayer executes what it says.
#pragma once

#include <QList>
#include <QtGlobal>

#include <optional>

namespace kobalin {

class AudioProgramme {
public:
    struct Place {
        qsizetype clip = 0;
        qint64 offset = 0; // milliseconds into that clip
        friend bool operator==(const Place&, const Place&) = default;
    };

    // A programme of `clipCount` clips whose durations are not known yet.
    void reset(qsizetype clipCount);
    void setClipDuration(qsizetype clip, qint64 durationMs);

    qsizetype clipCount() const { return m_durations.size(); }
    bool isEmpty() const { return m_durations.isEmpty(); }
    bool durationsKnown() const;
    // The sum of all durations; 0 while any of them is unknown.
    qint64 totalDuration() const;
    // Where `clip` starts in the programme; unknown durations before it count as 0.
    qint64 clipStart(qsizetype clip) const;

    // The clip and offset of a programme position, clamped to the programme. A position on the boundary
    // between two clips belongs to the later one; the very end belongs to the end of the last clip.
    // Needs every duration (and at least one clip).
    Place locate(qint64 positionMs) const;

private:
    QList<std::optional<qint64>> m_durations;
};

} // namespace kobalin
