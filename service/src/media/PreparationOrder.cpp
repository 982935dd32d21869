/*
 * Sorts media keys into the order they are prepared. `rankOf` maps each key to a rank from 0 to 5
 * by its prefix, path parts and extension, and the sort orders by rank, then by string.
 */
#include "media/PreparationOrder.h"

#include <algorithm>

namespace kobalin::service {

namespace {

// The rank of a key in the preparation order: the smaller, the sooner.
int rankOf(const QString& key) {
    if (key.startsWith(QLatin1String("audio/"))) {
        if (key.contains(QLatin1String("/programme."))) {
            return 0;
        }
        // "/programme." is tested first, so a key such as "audio/section2/programme.wav" gets rank
        // 0, not 1.
        return key.contains(QLatin1String("/section")) ? 1 : 2;
    }
    if (key.endsWith(QLatin1String(".png"))) {
        return 3;
    }
    if (key.endsWith(QLatin1String(".avi"))) {
        return 4;
    }
    return 5;
}

} // namespace

QStringList preparationOrder(QStringList keys) {
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
        const int rankA = rankOf(a);
        const int rankB = rankOf(b);
        // Equal ranks fall back to QString's `<`, which compares UTF-16 code units, so equal-rank
        // keys always come out in one fixed order.
        return rankA != rankB ? rankA < rankB : a < b;
    });
    return keys;
}

} // namespace kobalin::service
