#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bitmap.h"

namespace Engine {

class Camera;
class SpriteLibrary;
class SpriteRenderer;

namespace Detail {
struct RenderFrame;
struct ScreenVertex;
} // namespace Detail

// Draws the 3D world into a Bitmap with a software rasteriser: every enabled ShapeRenderer
// (flat shaded, one fixed directional light, a float depth buffer), then every enabled
// SpriteRenderer, then the current frame's DebugDraw lines and labels on top.
//
// Sprites are unlit quads seen from both sides, blended "over" the shapes from the farthest to
// the nearest (by their centres), depth tested against the shapes but not against each other.
// Their pictures come from a SpriteLibrary (a sprite without a picture is a plain quad in its
// colour), sampled bilinearly with perspective-correct coordinates. The material's linear fill
// ("_FillPoint", "_FillDirection") and radial arc ("_Arc2", clockwise from the top as seen
// from the front, the side the quad's local -z looks at) hide the rest of the quad. It runs on
// the calling thread and keeps no state from one frame to the next but its scratch buffers, so the same scene gives the
// same bytes every time.
//
// Screenshots: any backend, the headless driver included, renders a frame on demand by calling
// Render with a Bitmap of the size wanted (see app/EngineDemo.cpp); the window backend does
// the same each frame. A user-interface renderer would draw on the same Bitmap afterwards.
class WorldRenderer {
public:
    // Light that every face gets, and the part a face turned fully towards the light adds.
    static constexpr float Ambient = 0.45f;
    static constexpr float Diffuse = 0.55f;
    // The direction the light travels (from above, behind the left shoulder of a camera that
    // looks along +z), normalised.
    static Vector3 LightDirection();
    // The flat-shaded colour of a face with that outward world normal (alpha kept).
    static Color Shade(Color color, Vector3 worldNormal);

    // Over SpriteLibrary::Shared().
    WorldRenderer();
    // The library must outlive the renderer.
    explicit WorldRenderer(SpriteLibrary& sprites);
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Renders what Camera::Main() sees into the whole target. Without a camera the target is
    // cleared to opaque black and false is returned.
    bool Render(Bitmap& target);
    void Render(const Camera& camera, Bitmap& target);

    // Triangles rasterised by the last Render (after culling and clipping).
    std::size_t TrianglesDrawn() const { return _trianglesDrawn; }
    // Sprites the last Render rasterised (those at least partly in view).
    std::size_t SpritesDrawn() const { return _spritesDrawn; }

private:
    using RenderFrame = Detail::RenderFrame;
    using ScreenVertex = Detail::ScreenVertex;

    void DrawShapes(const RenderFrame& frame, Bitmap& target);
    void DrawTriangle(const RenderFrame& frame, Vector3 a, Vector3 b, Vector3 c, Rgba8 color, Bitmap& target);
    void Rasterise(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, Rgba8 color, Bitmap& target);
    void DrawSprites(const RenderFrame& frame, Bitmap& target);
    void DrawSprite(const RenderFrame& frame, const SpriteRenderer& renderer, Bitmap& target);

    SpriteLibrary& _sprites;
    std::vector<float> _depth;
    struct SpriteDraw {
        float Depth;
        std::size_t Order;
        const SpriteRenderer* Renderer;
    };
    // This frame's sprites, sorted far to near.
    std::vector<SpriteDraw> _spriteOrder;
    std::vector<Vector3> _view;
    std::size_t _trianglesDrawn = 0;
    std::size_t _spritesDrawn = 0;
};

} // namespace Engine
