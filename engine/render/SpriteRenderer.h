#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Engine {

// A flat picture in the world: the sprite named Sprite (or, without one, a solid quad) on a
// square of size 1 in its node's local xy plane, centred on the node, multiplied by Color.
//
// Its material is a small set of named float properties that the renderer understands:
// - "_FillPoint" (0..1, default 1) and "_FillDirection" (0 = from left to right, 1 = right to
//   left, 2 = bottom to top, 3 = top to bottom; default 0): a linear fill, showing the part
//   of the quad before the fill point;
// - "_Arc2" (degrees, 0..360, default 360): a radial fill, showing the sector from the top
//   going clockwise.
// Other names are kept and read back but change nothing in the picture.
class SpriteRenderer : public Component {
public:
    static void Describe(Fields<SpriteRenderer>& f);

    // Every enabled renderer on an active node, in the order they were enabled.
    static std::span<SpriteRenderer* const> Enabled();

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    // The material's property, or fallback when it was never set.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetFloat(std::string_view name, float value);
    bool HasFloat(std::string_view name) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _sprite;
    Color _color = Color::White();
    // Few properties per material: a flat list beats a map.
    std::vector<std::pair<std::string, float>> _floats;
};

} // namespace Engine
