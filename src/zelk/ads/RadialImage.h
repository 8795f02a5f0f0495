/// An image of which `fillAmount` shows as a sector, clockwise from the top. It covers its node.
#pragma once

#include "engine/graphics/Image.h"

namespace zelk {

class RadialImage : public engine::Image {
public:
    void Draw(engine::Painter& painter) override;
};

} // namespace zelk
