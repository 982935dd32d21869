// The order in which the service makes its media in the background: Listening test programmes first (the longest
// to make, and the first a learner plays), then the quizzes' programmes, the other audio, pictures, videos and
// documents; within a kind, in alphabetical order.
#pragma once

#include <QStringList>

namespace kobalin::service {

QStringList preparationOrder(QStringList keys);

} // namespace kobalin::service
