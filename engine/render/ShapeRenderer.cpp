/*
 * Keeps one process-wide list of renderers: OnEnable appends the instance and OnDisable takes it
 * out, so Enabled is a live view in enabling order. A span taken earlier must not be used after
 * the list changes.
 */
#include "engine/render/ShapeRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/serialization/Fields.h"

namespace Engine {

namespace {

// Renderers leave the list in OnDisable, which runs before they are destroyed.
std::vector<ShapeRenderer*>& EnabledRenderers() {
    static std::vector<ShapeRenderer*> renderers;
    return renderers;
}

} // namespace

std::span<ShapeRenderer* const> ShapeRenderer::Enabled() { return EnabledRenderers(); }

void ShapeRenderer::OnEnable() { EnabledRenderers().push_back(this); }

void ShapeRenderer::OnDisable() {
    auto& renderers = EnabledRenderers();
    // Removes by pointer value and closes the gap, so the remaining renderers keep their order.
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}

void ShapeRenderer::Describe(Fields<ShapeRenderer>& f) {
    f.Field("_shape", &ShapeRenderer::_shape);
    f.Field("_color", &ShapeRenderer::_color);
}

} // namespace Engine
