// Part 1 photographs as flat illustrations: a background and a list of drawn elements (people in a pose,
// furniture, vehicles, plants...) described in the content tables.
#pragma once

#include <QImage>
#include <QJsonObject>

namespace kobalin::service {

class SceneRenderer {
public:
    static constexpr int width = 800;
    static constexpr int height = 560;
    // recipe: {"background": "office" | "outdoor" | "store" | "street" | "harbor", "draw": [[element, x, ...]...]}
    static QImage render(const QJsonObject& recipe);
};

} // namespace kobalin::service
