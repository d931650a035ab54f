#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "engine/serialization/Fields.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A sprite (or, without a sprite name, a solid rectangle) tinted by its colour. Filled images
// show only a part of themselves, which progress bars and timers use.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& f);

    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where the fill starts. Horizontal: Left = 0, Right = 1. Vertical: Bottom = 0, Top = 1.
    // Radial360: Bottom = 0, Right = 1, Top = 2, Left = 3.
    static constexpr int OriginLeft = 0;
    static constexpr int OriginRight = 1;
    static constexpr int OriginBottom = 0;
    static constexpr int OriginTop = 1;
    static constexpr int Origin360Bottom = 0;
    static constexpr int Origin360Right = 1;
    static constexpr int Origin360Top = 2;
    static constexpr int Origin360Left = 3;

    // The name of the sprite resource; empty for a solid rectangle.
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }

    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    // The shown part, clamped to [0, 1].
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }
    // Radial fills only: the direction the fill grows in from its origin.
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

private:
    std::string _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
};

} // namespace Engine

template <>
struct Engine::EnumNames<Engine::Image::Type> {
    static constexpr EnumName<Image::Type> Table[] = {{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}};
};

template <>
struct Engine::EnumNames<Engine::Image::FillMethod> {
    static constexpr EnumName<Image::FillMethod> Table[] = {{"Horizontal", Image::FillMethod::Horizontal},
                                                            {"Vertical", Image::FillMethod::Vertical},
                                                            {"Radial360", Image::FillMethod::Radial360}};
};
