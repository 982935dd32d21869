// The review scheduler: FSRS-6, the sixth version of the Free Spaced Repetition Scheduler, with its published
// default weights (21 of them) and a desired retention of 90 %.
//
// FSRS-6 is the version the algorithm's own schedulers (py-fsrs, ts-fsrs, go-fsrs) run today, with published
// worked examples to check against; next to FSRS-5 it fits the forgetting curve's decay (w20) instead of fixing
// it, and lets same-day reviews raise stability less for cards that are already stable (w19). Its reference
// scheduler takes a new or forgotten card through short steps first: learning 1 and 10 minutes, relearning 10
// minutes. Reviews are then whole days apart, 1 to 36500 days. The reference scheduler's optional fuzz (a random
// spread of long intervals) is left out, so every due date follows from the grades and their moments alone.
//
// Formulas, with w the weights, G the grade (1-4), t whole days since the last review:
//   forgetting curve      R(t, S) = (1 + F * t / S)^C, where C = -w20 and F = 0.9^(1 / C) - 1
//   interval              I(S) = S / F * (r^(1 / C) - 1) for the desired retention r (= S at r = 0.9),
//                         rounded to whole days
//   first grade           S0(G) = w[G-1];  D0(G) = w4 - e^(w5 * (G - 1)) + 1, kept within 1-10
//   difficulty            D' = w7 * D0(4) + (1 - w7) * (D - w6 * (G - 3) * (10 - D) / 9), kept within 1-10
//                         (here D0(4) as the formula gives it, not kept within 1-10)
//   recalled (G >= 2)     S' = S * (1 + e^w8 * (11 - D) * S^-w9 * (e^(w10 * (1 - R)) - 1) * (w15 if G = 2)
//                                 * (w16 if G = 4))
//   forgotten (G = 1)     S' = min(w11 * D^-w12 * ((S + 1)^w13 - 1) * e^(w14 * (1 - R)), S / e^(w17 * w18))
//   same day (t < 1)      S' = S * e^(w17 * (G - 3 + w18)) * S^-w19, never lower than S for G >= 3
// Stability is at least 0.001 day. The memory update uses the difficulty from before the grade.
#pragma once

#include "study/CardSchedule.h"

#include <QDateTime>

namespace kobalin::fsrs {

// A new card, due at `at`.
CardSchedule newCard(const QDateTime& at);

// The schedule of `card` after it was graded `grade` at `at`: its memory, state and step after the grade, due
// after the step's minutes or the interval's days, last reviewed at `at`. Moments are handled in UTC.
CardSchedule grade(const CardSchedule& card, Grade grade, const QDateTime& at);

// The chance of recalling `card` at `at`, from the whole days since its last review (none before it counts as
// 0 days); 0 for a new card.
double retrievability(const CardSchedule& card, const QDateTime& at);

} // namespace kobalin::fsrs
