#include "zelk/ads/RadialImage.h"

#include <numbers>

namespace zelk {

/// A fan about the middle, with a corner at every eighth of a turn so that it follows the node's rectangle.
void RadialImage::Draw(engine::Painter& painter) {
    using engine::Vec2;
    const engine::Rect area = GetNode().LocalRect();
    std::vector<engine::MeshVertex> vertices{{area.Center(), Vec2(0.5f), color}};
    std::vector<int> indices;
    const float eighths = std::clamp(fillAmount, 0.0f, 1.0f) * 8;
    for (int corner = 0; corner <= static_cast<int>(std::ceil(eighths)); ++corner) {
        const float angle = std::min(static_cast<float>(corner), eighths) * std::numbers::pi_v<float> / 4;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        const Vec2 uv = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        vertices.push_back({area.min + uv * area.Size(), uv, color});
        if (corner > 0) indices.insert(indices.end(), {0, corner, corner + 1});
    }
    painter.DrawMesh(sprite, vertices, indices);
}

} // namespace zelk
