#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "localization/ILocalized.h"

namespace Zelt::Localization {

// The base of the localised text components: what a value display or a price label writes to.
// The numeric overloads write the number in its default string form (NumberText) and pass it
// on to SetValue(std::string).
class Localized : public Engine::Component, public ILocalized {
public:
    virtual Engine::Color GetColor() const = 0;
    virtual void SetColor(Engine::Color color) = 0;
    void SetValue(const std::string& value) override = 0;
    virtual void SetValue(int value);
    virtual void SetValue(std::int64_t value);
    virtual void SetValue(float value);
    virtual void SetValue(double value);

    // Keeps a call with a string literal from choosing a numeric overload.
    void SetValue(const char* value) { SetValue(std::string(value)); }
};

} // namespace Zelt::Localization
