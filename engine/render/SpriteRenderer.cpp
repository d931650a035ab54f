/*
 * Keeps the enabled sprite renderers in a shared list that OnEnable and OnDisable maintain, and
 * stores named float properties as key-value pairs searched from the front. SetFloat overwrites a
 * match, so a name occurs at most once in the list.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/serialization/Fields.h"

namespace Engine {

namespace {

// Renderers leave the list in OnDisable, which runs before they are destroyed.
std::vector<SpriteRenderer*>& EnabledRenderers() {
    static std::vector<SpriteRenderer*> renderers;
    return renderers;
}

} // namespace

std::span<SpriteRenderer* const> SpriteRenderer::Enabled() { return EnabledRenderers(); }

float SpriteRenderer::GetFloat(std::string_view name, float fallback) const {
    for (const auto& [key, value] : _floats) {
        if (key == name) {
            return value;
        }
    }
    // An unset name yields the caller's fallback, whereas a stored 0 is returned as 0; HasFloat
    // tells the two apart.
    return fallback;
}

void SpriteRenderer::SetFloat(std::string_view name, float value) {
    for (auto& [key, stored] : _floats) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    _floats.emplace_back(std::string(name), value);
}

bool SpriteRenderer::HasFloat(std::string_view name) const {
    return std::any_of(_floats.begin(), _floats.end(), [&](const auto& entry) { return entry.first == name; });
}

void SpriteRenderer::OnEnable() { EnabledRenderers().push_back(this); }

void SpriteRenderer::OnDisable() {
    auto& renderers = EnabledRenderers();
    // Erasing the tail left by remove keeps the others in enabling order.
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
    f.Field("_sprite", &SpriteRenderer::_sprite);
    f.Field("_color", &SpriteRenderer::_color);
    // _floats: Described once record fields exist.
}

} // namespace Engine
