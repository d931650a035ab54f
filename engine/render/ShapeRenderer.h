#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Fields.h"

namespace Engine {

// The solid shapes the world renderer knows, each of size 1 in its node's local space:
// - Box: a cube from -0.5 to 0.5 on every axis;
// - Cylinder: upright (along y), diameter 1, height 1, centred on the origin;
// - Disc: a flat round plate of diameter 1 in the xz plane, seen from above and below.
// The node's scale sizes them (a floor disc of radius 5 is scaled 10 × 1 × 10).
enum class Shape { Box, Cylinder, Disc };

// Draws a flat-shaded shape of one colour at its node's world transform while enabled and
// active. The transform is read as position, rotation and lossy scale (no skew).
class ShapeRenderer : public Component {
public:
    static void Describe(Fields<ShapeRenderer>& f);

    ShapeRenderer() = default;
    ShapeRenderer(Shape shape, Color color) : _shape(shape), _color(color) {}

    // Every enabled renderer on an active node, in the order they were enabled.
    static std::span<ShapeRenderer* const> Enabled();

    Shape GetShape() const { return _shape; }
    void SetShape(Shape shape) { _shape = shape; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Shape _shape = Shape::Box;
    Color _color = Color::White();
};

} // namespace Engine

template <>
struct Engine::EnumNames<Engine::Shape> {
    static constexpr EnumName<Shape> Table[] = {
        {"Box", Shape::Box}, {"Cylinder", Shape::Cylinder}, {"Disc", Shape::Disc}};
};
