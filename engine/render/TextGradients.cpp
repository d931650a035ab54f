#include "engine/render/TextGradients.h"

namespace Engine {

namespace {

// Lighter at the top, as if lit from above: prices, rewards and warnings stand out from
// plain labels.
constexpr TextGradient Presets[] = {
    {"Gold", {1.00f, 0.95f, 0.55f}, {0.90f, 0.55f, 0.10f}},  {"Silver", {1.00f, 1.00f, 1.00f}, {0.60f, 0.64f, 0.70f}},
    {"Green", {0.75f, 1.00f, 0.55f}, {0.15f, 0.65f, 0.20f}}, {"Red", {1.00f, 0.60f, 0.50f}, {0.80f, 0.10f, 0.10f}},
    {"Blue", {0.65f, 0.88f, 1.00f}, {0.15f, 0.40f, 0.90f}},  {"White", {1.00f, 1.00f, 1.00f}, {0.85f, 0.85f, 0.85f}},
};

} // namespace

std::span<const TextGradient> TextGradients::All() { return Presets; }

const TextGradient* TextGradients::Find(std::string_view name) {
    for (const TextGradient& preset : Presets) {
        if (preset.Name == name) {
            return &preset;
        }
    }
    return nullptr;
}

} // namespace Engine
