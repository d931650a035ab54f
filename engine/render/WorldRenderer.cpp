/*
 * Turns the scene into pixels on the CPU: Render clears the bitmap, gathers the camera's values in
 * a RenderFrame, then draws shapes, sprites and the debug overlay in that order. Shapes are moved
 * to view space, culled, clipped and rasterised into _depth and the bitmap. Sprites take the
 * opposite route: for each pixel in a screen box a ray is cast back onto the quad's plane, so
 * position, texture coordinates and hidden parts are worked out per pixel. The sprite pass reads
 * the depths the shape pass left behind, so it has to run second, and both must measure depth the
 * same way.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/detail/DebugOverlay.h"
#include "engine/render/detail/RenderFrame.h"
#include "engine/render/detail/ShapeMeshes.h"
#include "engine/scene/Node.h"

namespace Engine {

using Detail::MaxShapeMeshVertices;
using Detail::RenderFrame;
using Detail::ScreenVertex;
using Detail::ShapeMesh;
using Detail::ShapeMeshOf;

namespace {

// Twice the signed area of the triangle a, b, p: its sign tells on which side of the edge a-b the
// point lies. For a = (0,0), b = (4,0), p = (0,3) it is 4 * 3 - 0 = 12. Rasterise uses it both for
// a whole triangle's area and for the weight of each corner.
float EdgeFunction(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Compares before casting, because casting a float that does not fit an int is undefined. The
// negated test also catches NaN, which fails every comparison and so becomes low.
int ClampToInt(float value, int low, int high) {
    if (!(value > static_cast<float>(low))) {
        return low;
    }
    if (!(value < static_cast<float>(high))) {
        return high;
    }
    return static_cast<int>(value);
}

// A sprite's quad in view space, and the fill and arc that hide part of it.
struct SpriteQuad {
    Rgba8 Tint;
    Vector3 Origin;
    Vector3 AxisX;
    Vector3 AxisY;
    Vector3 Normal;
    // Squared lengths of the two axes. QuadCoordinates divides by them, so MakeQuad rejects quads
    // where either is close to zero.
    float LengthX2 = 0.0f;
    float LengthY2 = 0.0f;
    // Dot product of Origin and Normal, the constant of the plane equation; HitPlane divides it by
    // the ray's share along Normal. Normal is not unit length, which cancels out in that division.
    float PlaneDistance = 0.0f;
    float FillPoint = 1.0f;
    // 1 fills from the right, 2 from the bottom, 3 from the top, and every other value from the
    // left; see ShowsPoint.
    long FillDirection = 0;
    float Arc = 360.0f;
    float ArcRadians = 0.0f;
};

// The pixels a sprite may cover, inclusive.
struct PixelBox {
    int MinX = 0;
    int MaxX = 0;
    int MinY = 0;
    int MaxY = 0;
};

// False when nothing of the sprite shows: transparent, filled to nothing, flat or out of range.
bool MakeQuad(const RenderFrame& frame, const SpriteRenderer& renderer, SpriteQuad& quad) {
    quad.Tint = Rgba8::FromColor(renderer.GetColor());
    quad.FillPoint = std::clamp(renderer.GetFloat("_FillPoint", 1.0f), 0.0f, 1.0f);
    quad.Arc = std::clamp(renderer.GetFloat("_Arc2", 360.0f), 0.0f, 360.0f);
    quad.FillDirection = std::lround(renderer.GetFloat("_FillDirection", 0.0f));
    if (quad.Tint.a == 0 || quad.FillPoint <= 0.0f || quad.Arc <= 0.0f) {
        return false;
    }
    const Node& node = renderer.GetNode();
    const Vector3 scale = node.LossyScale();
    const Quaternion rotation = frame.InverseCameraRotation * node.Rotation();
    quad.Origin = frame.ToView(node.Position());
    // The axes carry the scale, so each spans the full width or height of the quad, which is one
    // unit square before scaling and centred on Origin.
    quad.AxisX = rotation * Vector3{scale.x, 0.0f, 0.0f};
    quad.AxisY = rotation * Vector3{0.0f, scale.y, 0.0f};
    quad.LengthX2 = Vector3::Dot(quad.AxisX, quad.AxisX);
    quad.LengthY2 = Vector3::Dot(quad.AxisY, quad.AxisY);
    // The lengths are squared, so the limit stands for an axis of 1e-6 units. Written as a
    // negation so that NaN is rejected too.
    if (!(quad.LengthX2 > 1e-12f && quad.LengthY2 > 1e-12f)) {
        return false;
    }
    // Half the diagonal, the farthest any corner can be from the centre: a 3 by 4 quad gives 0.5 *
    // sqrt(25) = 2.5. If even that does not touch the near-far range, no pixel can pass HitPlane.
    const float reach = 0.5f * std::sqrt(quad.LengthX2 + quad.LengthY2);
    if (quad.Origin.z + reach < frame.Near || quad.Origin.z - reach > frame.Far) {
        return false;
    }
    quad.Normal = Vector3::Cross(quad.AxisX, quad.AxisY);
    quad.PlaneDistance = Vector3::Dot(quad.Origin, quad.Normal);
    quad.ArcRadians = quad.Arc * std::numbers::pi_v<float> / 180.0f;
    return true;
}

// The screen box of the quad's four corners; false when it lies off the image. A quad reaching
// behind the camera may cover anything.
bool FindScreenBox(const RenderFrame& frame, const SpriteQuad& quad, const Bitmap& target, PixelBox& box) {
    const int width = target.Width();
    const int height = target.Height();
    // Starts with the whole image, which is what remains when a corner is nearer than the near
    // plane and its projection cannot be relied on. HitPlane then rejects the pixels that miss, at
    // the cost of visiting them all.
    box = {0, width - 1, 0, height - 1};
    const Vector3 halfX = quad.AxisX * 0.5f;
    const Vector3 halfY = quad.AxisY * 0.5f;
    const Vector3 corners[4] = {quad.Origin - halfX - halfY, quad.Origin + halfX - halfY, quad.Origin - halfX + halfY,
                                quad.Origin + halfX + halfY};
    const bool allInFront = !frame.Perspective || std::all_of(std::begin(corners), std::end(corners),
                                                              [&](const Vector3& c) { return c.z >= frame.Near; });
    if (allInFront) {
        float left = std::numeric_limits<float>::infinity();
        float right = -left;
        float top = left;
        float bottom = -left;
        for (const Vector3& corner : corners) {
            const ScreenVertex p = frame.Project(corner);
            left = std::min(left, p.X);
            right = std::max(right, p.X);
            top = std::min(top, p.Y);
            bottom = std::max(bottom, p.Y);
        }
        box.MinX = ClampToInt(std::floor(left), 0, width - 1);
        box.MaxX = ClampToInt(std::ceil(right), 0, width - 1);
        box.MinY = ClampToInt(std::floor(top), 0, height - 1);
        box.MaxY = ClampToInt(std::ceil(bottom), 0, height - 1);
        // Has to look at the unclamped extents: a quad from -20 to -5 clamps to MinX = MaxX = 0,
        // which would pass for a box one column wide.
        if (!(right >= 0.0f && left < frame.Width && bottom >= 0.0f && top < frame.Height)) {
            return false;
        }
    }
    return box.MinX <= box.MaxX && box.MinY <= box.MaxY;
}

// Where the ray through the centre of pixel (x, y) meets the quad's plane, within the clip range.
bool HitPlane(const RenderFrame& frame, const SpriteQuad& quad, int x, int y, Vector3& point, float& depth) {
    // Maps the pixel centre to -1..1, with y turned round because rows count downwards. In an
    // image 4 pixels wide, x = 0 gives 0.5 / 4 * 2 - 1 = -0.75.
    const float ndcY = 1.0f - (static_cast<float>(y) + 0.5f) / frame.Height * 2.0f;
    const float ndcX = (static_cast<float>(x) + 0.5f) / frame.Width * 2.0f - 1.0f;
    if (frame.Perspective) {
        // The ray's z is 1, so the t found below is the view-space z of the hit itself and can be
        // compared directly with Near and Far.
        const Vector3 ray{ndcX * frame.Aspect / frame.Focal, ndcY / frame.Focal, 1.0f};
        const float denominator = Vector3::Dot(ray, quad.Normal);
        if (denominator == 0.0f) {
            return false;
        }
        const float t = quad.PlaneDistance / denominator;
        if (!(t >= frame.Near && t <= frame.Far)) {
            return false;
        }
        point = ray * t;
        // Tested against the depths interpolated from ScreenVertex::Depth, so it must stay on the
        // same scale as Project's. It grows with distance, -0.5 at t = 2 and -0.25 at t = 4, so
        // smaller still means nearer.
        depth = -1.0f / t;
        return true;
    }
    if (quad.Normal.z == 0.0f) {
        return false;
    }
    // Orthographic rays all run along +z, so only their starting point changes with the pixel. A
    // plane seen edge-on has Normal.z = 0 and was rejected above, before the division.
    const Vector3 start{ndcX * frame.OrthographicSize * frame.Aspect, ndcY * frame.OrthographicSize, 0.0f};
    const float t = Vector3::Dot(quad.Origin - start, quad.Normal) / quad.Normal.z;
    if (!(t >= frame.Near && t <= frame.Far)) {
        return false;
    }
    point = {start.x, start.y, t};
    depth = t;
    return true;
}

// The quad's texture coordinates of a point on its plane (0 to 1 from the bottom-left corner);
// false outside the quad.
bool QuadCoordinates(const SpriteQuad& quad, Vector3 point, float& u, float& v) {
    const Vector3 relative = point - quad.Origin;
    // Projects the point onto the axis as a fraction of its length, -0.5 to 0.5 across the quad.
    // This works one axis at a time because the two axes are perpendicular.
    const float a = Vector3::Dot(relative, quad.AxisX) / quad.LengthX2;
    const float b = Vector3::Dot(relative, quad.AxisY) / quad.LengthY2;
    if (!(std::fabs(a) <= 0.5f && std::fabs(b) <= 0.5f)) {
        return false;
    }
    u = a + 0.5f;
    v = b + 0.5f;
    return true;
}

// False where the linear fill or the radial arc hides the quad.
bool ShowsPoint(const SpriteQuad& quad, float u, float v) {
    // A full fill skips the test, since the strict comparison below would drop points where along
    // is exactly 1. With FillPoint 0.25 and direction 1, along is 1 - u, so only u above 0.75
    // shows.
    if (quad.FillPoint < 1.0f) {
        const long direction = quad.FillDirection;
        const float along = direction == 1 ? 1.0f - u : direction == 2 ? v : direction == 3 ? 1.0f - v : u;
        if (!(along < quad.FillPoint)) {
            return false;
        }
    }
    if (quad.Arc < 360.0f) {
        // Clockwise from the top, as seen from the front.
        float angle = std::atan2(u - 0.5f, v - 0.5f);
        // atan2 returns negative angles for the left half; adding a full turn makes them continue
        // after the right half. The middle of the left edge goes from -90 to 270 degrees, so an
        // arc of 180 hides it. The angle is taken in u and v, so on a quad that is not square the
        // sector stretches with it.
        if (angle < 0.0f) {
            angle += 2.0f * std::numbers::pi_v<float>;
        }
        if (!(angle < quad.ArcRadians)) {
            return false;
        }
    }
    return true;
}

} // namespace

WorldRenderer::WorldRenderer() : WorldRenderer(SpriteLibrary::Shared()) {}

WorldRenderer::WorldRenderer(SpriteLibrary& sprites) : _sprites(sprites) {}

Vector3 WorldRenderer::LightDirection() { return Vector3{0.35f, -1.0f, 0.55f}.Normalized(); }

Color WorldRenderer::Shade(Color color, Vector3 worldNormal) {
    // The light direction points away from the light, hence the minus sign. A face turned straight
    // at the light gets 0.45 + 0.55 = 1, and one turned away is held at 0 and keeps the ambient
    // 0.45.
    const float facing = std::max(0.0f, -Vector3::Dot(worldNormal.Normalized(), LightDirection()));
    const float light = Ambient + Diffuse * facing;
    return {color.r * light, color.g * light, color.b * light, color.a};
}

bool WorldRenderer::Render(Bitmap& target) {
    if (const Camera* camera = Camera::Main()) {
        Render(*camera, target);
        return true;
    }
    target.Fill(Rgba8{0, 0, 0, 255});
    _trianglesDrawn = 0;
    _spritesDrawn = 0;
    return false;
}

// The counters are reset and the target filled before the early return, so an empty bitmap leaves
// no counts from the frame before. That return also protects the aspect division and the width - 1
// and height - 1 limits used further down.
void WorldRenderer::Render(const Camera& camera, Bitmap& target) {
    _trianglesDrawn = 0;
    _spritesDrawn = 0;
    target.Fill(Rgba8::FromColor(camera.BackgroundColor()));
    if (target.IsEmpty()) {
        return;
    }
    RenderFrame frame;
    const Node& node = camera.GetNode();
    frame.CameraRotation = node.Rotation();
    frame.InverseCameraRotation = frame.CameraRotation.Inverse();
    frame.CameraPosition = node.Position();
    frame.Perspective = camera.GetProjection() == Projection::Perspective;
    // Dividing by 360 rather than 180 halves the angle while converting it to radians. A field of
    // view of 90 degrees gives 1 / tan(45 degrees) = 1.
    frame.Focal = 1.0f / std::tan(camera.FieldOfView() * std::numbers::pi_v<float> / 360.0f);
    frame.OrthographicSize = camera.OrthographicSize();
    frame.Width = static_cast<float>(target.Width());
    frame.Height = static_cast<float>(target.Height());
    frame.Aspect = frame.Width / frame.Height;
    frame.Near = camera.NearClipPlane();
    frame.Far = camera.FarClipPlane();

    // Infinity lets the first finite depth at each pixel pass the strict less-than test.
    _depth.assign(static_cast<std::size_t>(target.Width()) * static_cast<std::size_t>(target.Height()),
                  std::numeric_limits<float>::infinity());
    // DrawShapes writes vertices by index without growing the buffer, so no mesh may have more
    // than MaxShapeMeshVertices.
    _view.resize(MaxShapeMeshVertices);
    DrawShapes(frame, target);
    DrawSprites(frame, target);
    DrawDebugOverlay(frame, target);
}

void WorldRenderer::DrawShapes(const RenderFrame& frame, Bitmap& target) {
    for (const ShapeRenderer* renderer : ShapeRenderer::Enabled()) {
        const Node& node = renderer->GetNode();
        const ShapeMesh& mesh = ShapeMeshOf(renderer->GetShape());
        const Vector3 scale = node.LossyScale();
        // Local to view space in one rotation and one translation.
        const Quaternion rotation = frame.InverseCameraRotation * node.Rotation();
        const Vector3 origin = frame.ToView(node.Position());

        // Radius of a sphere around the scaled mesh, using the largest scale on any axis so that
        // it holds under every rotation. Only the orthographic case is also tested sideways, where
        // the visible width does not change with depth.
        const float reach = mesh.Radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        if (origin.z + reach < frame.Near || origin.z - reach > frame.Far) {
            continue;
        }
        if (!frame.Perspective && (std::fabs(origin.x) - reach > frame.OrthographicSize * frame.Aspect ||
                                   std::fabs(origin.y) - reach > frame.OrthographicSize)) {
            continue;
        }
        for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
            _view[i] = origin + rotation * Vector3::Scale(mesh.Vertices[i], scale);
        }
        // A mirroring scale turns the windings inside out.
        const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
        const Color color = renderer->GetColor();
        for (const auto& triangle : mesh.Triangles) {
            const Vector3 a = _view[triangle[0]];
            // Swapping two corners restores the winding, so the cross product points outwards
            // again; without it the culling below would keep the back faces.
            const Vector3 b = mirrored ? _view[triangle[2]] : _view[triangle[1]];
            const Vector3 c = mirrored ? _view[triangle[1]] : _view[triangle[2]];
            const Vector3 normal = Vector3::Cross(b - a, c - a);
            // In perspective, a is also the vector from the camera to the face, so a negative
            // product means the face looks back at the camera. Orthographic rays all run along +z,
            // so normal.z is enough. A triangle without area gives 0 and is skipped, which keeps a
            // zero normal out of Shade.
            const float towardsViewer = frame.Perspective ? Vector3::Dot(normal, a) : normal.z;
            if (!(towardsViewer < 0.0f)) {
                continue;
            }
            // The normal is in view space while the light is fixed in the world, so it is rotated
            // back first. Shade normalises it.
            const Rgba8 shaded = Rgba8::FromColor(Shade(color, frame.CameraRotation * normal));
            DrawTriangle(frame, a, b, c, shaded, target);
        }
    }
}

// Clipping has to come before Project, so that no corner with a z at or behind the camera is
// projected.
void WorldRenderer::DrawTriangle(const RenderFrame& frame, Vector3 a, Vector3 b, Vector3 c, Rgba8 color,
                                 Bitmap& target) {
    // Clips the triangle to near <= z <= far; two planes make at most five corners.
    std::array<Vector3, 8> polygon{a, b, c};
    std::array<Vector3, 8> clipped{};
    std::size_t count = 3;
    // Keeps the part on one side of a z plane: side 1 keeps z >= limit, side -1 keeps z <= limit.
    // It walks the edges in order, copying the corners that are inside and adding a point wherever
    // an edge crosses, so the winding is preserved.
    const auto clip = [&](float limit, float side) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vector3 p = polygon[i];
            const Vector3 q = polygon[(i + 1) % count];
            const float dp = (p.z - limit) * side;
            const float dq = (q.z - limit) * side;
            if (dp >= 0.0f) {
                clipped[out++] = p;
            }
            if ((dp >= 0.0f) != (dq >= 0.0f)) {
                // With limit 1, p.z = 3 and q.z = 0, dp is 2 and dq is -1, so the fraction is 2/3
                // and the new z is 3 - 2 = 1. The signs differ here, so the divisor cannot be 0.
                clipped[out++] = Vector3::Lerp(p, q, dp / (dp - dq));
            }
        }
        polygon = clipped;
        count = out;
    };
    if (a.z < frame.Near || b.z < frame.Near || c.z < frame.Near) {
        clip(frame.Near, 1.0f);
    }
    if (a.z > frame.Far || b.z > frame.Far || c.z > frame.Far) {
        clip(frame.Far, -1.0f);
    }
    if (count < 3) {
        return;
    }
    const ScreenVertex first = frame.Project(polygon[0]);
    ScreenVertex previous = frame.Project(polygon[1]);
    // The clipped polygon is convex, so a fan from its first corner covers it. Five corners give
    // three triangles, each counted separately in _trianglesDrawn.
    for (std::size_t i = 2; i < count; ++i) {
        const ScreenVertex next = frame.Project(polygon[i]);
        Rasterise(first, previous, next, color, target);
        previous = next;
    }
}

void WorldRenderer::Rasterise(const ScreenVertex& v0, const ScreenVertex& v1In, const ScreenVertex& v2In, Rgba8 color,
                              Bitmap& target) {
    ScreenVertex v1 = v1In;
    ScreenVertex v2 = v2In;
    float area = EdgeFunction(v0.X, v0.Y, v1.X, v1.Y, v2.X, v2.Y);
    if (area == 0.0f || !std::isfinite(area)) {
        return;
    }
    // Makes the area positive so that inside always means three weights of at least 0. Both
    // windings are therefore drawn; back faces must already have been dropped by DrawShapes.
    if (area < 0.0f) {
        std::swap(v1, v2);
        area = -area;
    }
    const int width = target.Width();
    const int height = target.Height();
    const int minX = ClampToInt(std::floor(std::min({v0.X, v1.X, v2.X})), 0, width - 1);
    const int maxX = ClampToInt(std::ceil(std::max({v0.X, v1.X, v2.X})), 0, width - 1);
    const int minY = ClampToInt(std::floor(std::min({v0.Y, v1.Y, v2.Y})), 0, height - 1);
    const int maxY = ClampToInt(std::ceil(std::max({v0.Y, v1.Y, v2.Y})), 0, height - 1);
    if (minX > maxX || minY > maxY) {
        return;
    }
    // Counted before any pixel is tested, so a triangle too small to cover a pixel centre counts
    // as well.
    ++_trianglesDrawn;
    const float inverseArea = 1.0f / area;
    // Each weight changes by a constant per pixel step to the right.
    const float step0 = v1.Y - v2.Y;
    const float step1 = v2.Y - v0.Y;
    const float step2 = v0.Y - v1.Y;
    Rgba8* pixels = target.Data();
    for (int y = minY; y <= maxY; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        const float px = static_cast<float>(minX) + 0.5f;
        // Each weight belongs to the corner opposite its edge, and the three add up to area. They
        // are computed afresh for each row, so rounding from the steps does not build up down the
        // image.
        float w0 = EdgeFunction(v1.X, v1.Y, v2.X, v2.Y, px, py);
        float w1 = EdgeFunction(v2.X, v2.Y, v0.X, v0.Y, px, py);
        float w2 = EdgeFunction(v0.X, v0.Y, v1.X, v1.Y, px, py);
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = minX; x <= maxX; ++x) {
            if (w0 >= 0.0f && w1 >= 0.0f && w2 >= 0.0f) {
                const float depth = (w0 * v0.Depth + w1 * v1.Depth + w2 * v2.Depth) * inverseArea;
                const std::size_t index = row + static_cast<std::size_t>(x);
                // Strictly nearer, so where two faces have equal depth the one drawn first stays.
                if (depth < _depth[index]) {
                    _depth[index] = depth;
                    pixels[index] = color;
                }
            }
            w0 += step0;
            w1 += step1;
            w2 += step2;
        }
    }
}

void WorldRenderer::DrawSprites(const RenderFrame& frame, Bitmap& target) {
    _spriteOrder.clear();
    const auto renderers = SpriteRenderer::Enabled();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        // Depth is the view-space z of the node's position, one value for the whole sprite, so
        // sprites that cross each other are not split. The pointers are used only within this
        // call; the list is cleared at the start of the next.
        _spriteOrder.push_back({frame.ToView(renderers[i]->GetNode().Position()).z, i, renderers[i]});
    }
    // Far to near; equal depths keep the enabling order, so the picture never depends on the sort.
    std::sort(_spriteOrder.begin(), _spriteOrder.end(), [](const SpriteDraw& a, const SpriteDraw& b) {
        return a.Depth != b.Depth ? a.Depth > b.Depth : a.Order < b.Order;
    });
    for (const SpriteDraw& sprite : _spriteOrder) {
        DrawSprite(frame, *sprite.Renderer, target);
    }
}

// Draws one quad pixel by pixel, cheapest rejections first. HitPlane must succeed before point and
// depth may be used, and QuadCoordinates before u and v.
void WorldRenderer::DrawSprite(const RenderFrame& frame, const SpriteRenderer& renderer, Bitmap& target) {
    SpriteQuad quad;
    PixelBox box;
    if (!MakeQuad(frame, renderer, quad) || !FindScreenBox(frame, quad, target, box)) {
        return;
    }
    ++_spritesDrawn;
    const SpritePicture* picture = _sprites.Find(renderer.Sprite());
    // Premultiplied once for the whole sprite; it is the pixel colour when no picture is found,
    // and otherwise the tint that each sample is multiplied by.
    const Pixels::Premultiplied solid = Pixels::Premultiply(quad.Tint);
    Rgba8* pixels = target.Data();
    const auto width = static_cast<std::size_t>(target.Width());
    for (int y = box.MinY; y <= box.MaxY; ++y) {
        for (int x = box.MinX; x <= box.MaxX; ++x) {
            Vector3 point;
            float depth = 0.0f;
            const std::size_t index = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
            if (!HitPlane(frame, quad, x, y, point, depth) || !(depth < _depth[index])) {
                continue;
            }
            float u = 0.0f;
            float v = 0.0f;
            if (!QuadCoordinates(quad, point, u, v) || !ShowsPoint(quad, u, v)) {
                continue;
            }
            // Picture rows run from the top, v from the bottom.
            const Pixels::Premultiplied colour =
                picture != nullptr
                    ? Pixels::Modulate(Pixels::SampleBilinear(picture->Premultiplied.data(), picture->Width,
                                                              picture->Height, u, 1.0f - v),
                                       solid)
                    : solid;
            // The sprite's depth is not stored in _depth, so a later, nearer sprite blends over
            // this one and only shapes can hide it.
            Pixels::BlendOver(pixels[index], colour);
        }
    }
}

} // namespace Engine
