// The start-up measurement switch, shared by the host and the bench floor program. With
// KOBALIN_EXIT_AFTER_FIRST_FRAME=1 in the environment, a program that arms the probe on its window prints one line
// when that window has rendered its next frame, and quits:
//   first frame: <ms> ms since process start, <ms> ms CPU, <MiB> MiB resident
// The CPU time (all threads, user and system) varies far less than the wall time on a busy machine.
#pragma once

class QQuickWindow;

namespace kobalin {

inline constexpr char exitAfterFirstFrameVariable[] = "KOBALIN_EXIT_AFTER_FIRST_FRAME";

// True when the environment asks for the measurement (any non-zero number).
bool exitAfterFirstFrameRequested();

// After the window's next rendered frame: prints the line above and quits the application with status 0. Arm it
// once the content exists: a change of the scene schedules that frame.
void exitAfterNextFrame(QQuickWindow& window);

// Wall time since the kernel started this process (10 ms resolution: the kernel counts process start in clock
// ticks). Negative when it cannot be read.
double millisecondsSinceProcessStart();

// CPU time of all the process's threads so far, user and system.
double cpuMilliseconds();

// The process's resident set size; 0 when it cannot be read.
double residentMebibytes();

} // namespace kobalin
