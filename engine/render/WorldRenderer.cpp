#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TinyFont.h"
#include "engine/scene/Node.h"

namespace Engine {

namespace {

// A unit shape: vertices, and triangles wound so that cross(b - a, c - a) points outwards.
struct Mesh {
    std::vector<Vector3> Vertices;
    std::vector<std::array<std::uint16_t, 3>> Triangles;
    // The radius of a sphere around the origin that holds every vertex.
    float Radius = 0.0f;

    std::uint16_t Add(Vector3 v) {
        Vertices.push_back(v);
        Radius = std::max(Radius, v.Magnitude());
        return static_cast<std::uint16_t>(Vertices.size() - 1);
    }
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c, Vector3 outward) {
        const Vector3 n = Vector3::Cross(Vertices[b] - Vertices[a], Vertices[c] - Vertices[a]);
        if (Vector3::Dot(n, outward) < 0.0f) {
            std::swap(b, c);
        }
        Triangles.push_back({a, b, c});
    }
};

constexpr int RoundSegments = 24;

Mesh MakeBox() {
    Mesh mesh;
    for (int i = 0; i < 8; ++i) {
        mesh.Add({(i & 1) != 0 ? 0.5f : -0.5f, (i & 2) != 0 ? 0.5f : -0.5f, (i & 4) != 0 ? 0.5f : -0.5f});
    }
    // The face on the side `bit` of an axis holds the four corners with that bit equal to `side`.
    for (int bit = 1; bit < 8; bit <<= 1) {
        for (int side = 0; side < 2; ++side) {
            std::uint16_t face[4];
            int count = 0;
            for (int i = 0; i < 8; ++i) {
                if (((i & bit) != 0) == (side != 0)) {
                    face[count++] = static_cast<std::uint16_t>(i);
                }
            }
            const float sign = side != 0 ? 1.0f : -1.0f;
            const Vector3 outward{bit == 1 ? sign : 0.0f, bit == 2 ? sign : 0.0f, bit == 4 ? sign : 0.0f};
            // face[0] and face[3] are opposite corners of the face.
            mesh.Triangle(face[0], face[1], face[3], outward);
            mesh.Triangle(face[0], face[3], face[2], outward);
        }
    }
    return mesh;
}

Vector3 OnCircle(int i, float y) {
    const double angle = 2.0 * std::numbers::pi * i / RoundSegments;
    return {static_cast<float>(0.5 * std::cos(angle)), y, static_cast<float>(0.5 * std::sin(angle))};
}

Mesh MakeCylinder() {
    Mesh mesh;
    const std::uint16_t topCentre = mesh.Add({0.0f, 0.5f, 0.0f});
    const std::uint16_t bottomCentre = mesh.Add({0.0f, -0.5f, 0.0f});
    const std::uint16_t first = static_cast<std::uint16_t>(mesh.Vertices.size());
    for (int i = 0; i < RoundSegments; ++i) {
        mesh.Add(OnCircle(i, 0.5f));
        mesh.Add(OnCircle(i, -0.5f));
    }
    for (int i = 0; i < RoundSegments; ++i) {
        const int j = (i + 1) % RoundSegments;
        const auto top = [&](int k) { return static_cast<std::uint16_t>(first + 2 * k); };
        const auto bottom = [&](int k) { return static_cast<std::uint16_t>(first + 2 * k + 1); };
        mesh.Triangle(topCentre, top(i), top(j), Vector3::Up());
        mesh.Triangle(bottomCentre, bottom(i), bottom(j), -Vector3::Up());
        const Vector3 side = OnCircle(i, 0.0f) + OnCircle(j, 0.0f);
        mesh.Triangle(top(i), bottom(i), bottom(j), side);
        mesh.Triangle(top(i), bottom(j), top(j), side);
    }
    return mesh;
}

Mesh MakeDisc() {
    Mesh mesh;
    const std::uint16_t centre = mesh.Add(Vector3::Zero());
    const std::uint16_t first = static_cast<std::uint16_t>(mesh.Vertices.size());
    for (int i = 0; i < RoundSegments; ++i) {
        mesh.Add(OnCircle(i, 0.0f));
    }
    for (int i = 0; i < RoundSegments; ++i) {
        const auto a = static_cast<std::uint16_t>(first + i);
        const auto b = static_cast<std::uint16_t>(first + (i + 1) % RoundSegments);
        mesh.Triangle(centre, a, b, Vector3::Up());
        mesh.Triangle(centre, a, b, -Vector3::Up());
    }
    return mesh;
}

const Mesh& MeshOf(Shape shape) {
    static const Mesh box = MakeBox();
    static const Mesh cylinder = MakeCylinder();
    static const Mesh disc = MakeDisc();
    switch (shape) {
    case Shape::Cylinder:
        return cylinder;
    case Shape::Disc:
        return disc;
    case Shape::Box:
        break;
    }
    return box;
}

constexpr std::size_t MaxMeshVertices = 2 + 2 * RoundSegments;

float EdgeFunction(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

int ClampToInt(float value, int low, int high) {
    if (!(value > static_cast<float>(low))) {
        return low;
    }
    if (!(value < static_cast<float>(high))) {
        return high;
    }
    return static_cast<int>(value);
}

} // namespace

// What one Render needs to know about the camera and the target.
struct WorldRenderer::Frame {
    Quaternion CameraRotation;
    Quaternion InverseCameraRotation;
    Vector3 CameraPosition;
    bool Perspective = true;
    // Perspective: 1 / tan(half the field of view). Orthographic: the half height in world units.
    float Focal = 1.0f;
    float OrthographicSize = 1.0f;
    float Aspect = 1.0f;
    float Near = 0.3f;
    float Far = 1000.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    Vector3 ToView(Vector3 world) const { return InverseCameraRotation * (world - CameraPosition); }

    ScreenVertex Project(Vector3 v) const {
        float x = 0.0f;
        float y = 0.0f;
        float depth = 0.0f;
        if (Perspective) {
            const float inverseZ = 1.0f / v.z;
            x = v.x * inverseZ * Focal / Aspect;
            y = v.y * inverseZ * Focal;
            depth = -inverseZ;
        } else {
            x = v.x / (OrthographicSize * Aspect);
            y = v.y / OrthographicSize;
            depth = v.z;
        }
        return {(x + 1.0f) * 0.5f * Width, (1.0f - y) * 0.5f * Height, depth};
    }
};

WorldRenderer::WorldRenderer() : WorldRenderer(SpriteLibrary::Shared()) {}

WorldRenderer::WorldRenderer(SpriteLibrary& sprites) : _sprites(sprites) {}

Vector3 WorldRenderer::LightDirection() { return Vector3{0.35f, -1.0f, 0.55f}.Normalized(); }

Color WorldRenderer::Shade(Color color, Vector3 worldNormal) {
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

void WorldRenderer::Render(const Camera& camera, Bitmap& target) {
    _trianglesDrawn = 0;
    _spritesDrawn = 0;
    target.Fill(Rgba8::FromColor(camera.BackgroundColor()));
    if (target.IsEmpty()) {
        return;
    }
    Frame frame;
    const Node& node = camera.GetNode();
    frame.CameraRotation = node.Rotation();
    frame.InverseCameraRotation = frame.CameraRotation.Inverse();
    frame.CameraPosition = node.Position();
    frame.Perspective = camera.GetProjection() == Projection::Perspective;
    frame.Focal = 1.0f / std::tan(camera.FieldOfView() * std::numbers::pi_v<float> / 360.0f);
    frame.OrthographicSize = camera.OrthographicSize();
    frame.Width = static_cast<float>(target.Width());
    frame.Height = static_cast<float>(target.Height());
    frame.Aspect = frame.Width / frame.Height;
    frame.Near = camera.NearClipPlane();
    frame.Far = camera.FarClipPlane();

    _depth.assign(static_cast<std::size_t>(target.Width()) * static_cast<std::size_t>(target.Height()),
                  std::numeric_limits<float>::infinity());
    _view.resize(MaxMeshVertices);
    DrawShapes(frame, target);
    DrawSprites(frame, target);
    DrawDebug(frame, target);
}

void WorldRenderer::DrawShapes(const Frame& frame, Bitmap& target) {
    for (const ShapeRenderer* renderer : ShapeRenderer::Enabled()) {
        const Node& node = renderer->GetNode();
        const Mesh& mesh = MeshOf(renderer->GetShape());
        const Vector3 scale = node.LossyScale();
        // Local to view space in one rotation and one translation.
        const Quaternion rotation = frame.InverseCameraRotation * node.Rotation();
        const Vector3 origin = frame.ToView(node.Position());

        const float reach =
            mesh.Radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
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
            const Vector3 b = mirrored ? _view[triangle[2]] : _view[triangle[1]];
            const Vector3 c = mirrored ? _view[triangle[1]] : _view[triangle[2]];
            const Vector3 normal = Vector3::Cross(b - a, c - a);
            const float towardsViewer = frame.Perspective ? Vector3::Dot(normal, a) : normal.z;
            if (!(towardsViewer < 0.0f)) {
                continue;
            }
            const Rgba8 shaded = Rgba8::FromColor(Shade(color, frame.CameraRotation * normal));
            DrawTriangle(frame, a, b, c, shaded, target);
        }
    }
}

void WorldRenderer::DrawTriangle(const Frame& frame, Vector3 a, Vector3 b, Vector3 c, Rgba8 color,
                                 Bitmap& target) {
    // Clips the triangle to near <= z <= far; two planes make at most five corners.
    std::array<Vector3, 8> polygon{a, b, c};
    std::array<Vector3, 8> clipped{};
    std::size_t count = 3;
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
    for (std::size_t i = 2; i < count; ++i) {
        const ScreenVertex next = frame.Project(polygon[i]);
        Rasterise(first, previous, next, color, target);
        previous = next;
    }
}

void WorldRenderer::Rasterise(const ScreenVertex& v0, const ScreenVertex& v1In, const ScreenVertex& v2In,
                              Rgba8 color, Bitmap& target) {
    ScreenVertex v1 = v1In;
    ScreenVertex v2 = v2In;
    float area = EdgeFunction(v0.X, v0.Y, v1.X, v1.Y, v2.X, v2.Y);
    if (area == 0.0f || !std::isfinite(area)) {
        return;
    }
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
        float w0 = EdgeFunction(v1.X, v1.Y, v2.X, v2.Y, px, py);
        float w1 = EdgeFunction(v2.X, v2.Y, v0.X, v0.Y, px, py);
        float w2 = EdgeFunction(v0.X, v0.Y, v1.X, v1.Y, px, py);
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = minX; x <= maxX; ++x) {
            if (w0 >= 0.0f && w1 >= 0.0f && w2 >= 0.0f) {
                const float depth = (w0 * v0.Depth + w1 * v1.Depth + w2 * v2.Depth) * inverseArea;
                const std::size_t index = row + static_cast<std::size_t>(x);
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

void WorldRenderer::DrawSprites(const Frame& frame, Bitmap& target) {
    _spriteOrder.clear();
    const auto renderers = SpriteRenderer::Enabled();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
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

void WorldRenderer::DrawSprite(const Frame& frame, const SpriteRenderer& renderer, Bitmap& target) {
    const Rgba8 tint = Rgba8::FromColor(renderer.GetColor());
    const float fillPoint = std::clamp(renderer.GetFloat("_FillPoint", 1.0f), 0.0f, 1.0f);
    const float arc = std::clamp(renderer.GetFloat("_Arc2", 360.0f), 0.0f, 360.0f);
    const long fillDirection = std::lround(renderer.GetFloat("_FillDirection", 0.0f));
    if (tint.a == 0 || fillPoint <= 0.0f || arc <= 0.0f) {
        return;
    }
    const Node& node = renderer.GetNode();
    const Vector3 scale = node.LossyScale();
    const Quaternion rotation = frame.InverseCameraRotation * node.Rotation();
    const Vector3 origin = frame.ToView(node.Position());
    const Vector3 axisX = rotation * Vector3{scale.x, 0.0f, 0.0f};
    const Vector3 axisY = rotation * Vector3{0.0f, scale.y, 0.0f};
    const float lengthX2 = Vector3::Dot(axisX, axisX);
    const float lengthY2 = Vector3::Dot(axisY, axisY);
    if (!(lengthX2 > 1e-12f && lengthY2 > 1e-12f)) {
        return;
    }
    const float reach = 0.5f * std::sqrt(lengthX2 + lengthY2);
    if (origin.z + reach < frame.Near || origin.z - reach > frame.Far) {
        return;
    }
    const Vector3 normal = Vector3::Cross(axisX, axisY);

    // The screen box of the four corners; a quad reaching behind the camera may cover anything.
    const int width = target.Width();
    const int height = target.Height();
    int minX = 0;
    int maxX = width - 1;
    int minY = 0;
    int maxY = height - 1;
    const Vector3 corners[4] = {origin - axisX * 0.5f - axisY * 0.5f, origin + axisX * 0.5f - axisY * 0.5f,
                                origin - axisX * 0.5f + axisY * 0.5f, origin + axisX * 0.5f + axisY * 0.5f};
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
        minX = ClampToInt(std::floor(left), 0, width - 1);
        maxX = ClampToInt(std::ceil(right), 0, width - 1);
        minY = ClampToInt(std::floor(top), 0, height - 1);
        maxY = ClampToInt(std::ceil(bottom), 0, height - 1);
        if (!(right >= 0.0f && left < frame.Width && bottom >= 0.0f && top < frame.Height)) {
            return;
        }
    }
    if (minX > maxX || minY > maxY) {
        return;
    }
    ++_spritesDrawn;

    const SpritePicture* picture = _sprites.Find(renderer.Sprite());
    const Pixels::Premultiplied solid = Pixels::Premultiply(tint);
    const float planeDistance = Vector3::Dot(origin, normal);
    const float arcRadians = arc * std::numbers::pi_v<float> / 180.0f;
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    Rgba8* pixels = target.Data();
    for (int y = minY; y <= maxY; ++y) {
        const float ndcY = 1.0f - (static_cast<float>(y) + 0.5f) / frame.Height * 2.0f;
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = minX; x <= maxX; ++x) {
            const float ndcX = (static_cast<float>(x) + 0.5f) / frame.Width * 2.0f - 1.0f;
            // Where the pixel's ray meets the quad's plane.
            Vector3 point;
            float depth = 0.0f;
            if (frame.Perspective) {
                const Vector3 ray{ndcX * frame.Aspect / frame.Focal, ndcY / frame.Focal, 1.0f};
                const float denominator = Vector3::Dot(ray, normal);
                if (denominator == 0.0f) {
                    continue;
                }
                const float t = planeDistance / denominator;
                if (!(t >= frame.Near && t <= frame.Far)) {
                    continue;
                }
                point = ray * t;
                depth = -1.0f / t;
            } else {
                if (normal.z == 0.0f) {
                    continue;
                }
                const Vector3 start{ndcX * frame.OrthographicSize * frame.Aspect, ndcY * frame.OrthographicSize, 0.0f};
                const float t = Vector3::Dot(origin - start, normal) / normal.z;
                if (!(t >= frame.Near && t <= frame.Far)) {
                    continue;
                }
                point = {start.x, start.y, t};
                depth = t;
            }
            const std::size_t index = row + static_cast<std::size_t>(x);
            if (!(depth < _depth[index])) {
                continue;
            }
            const Vector3 relative = point - origin;
            const float a = Vector3::Dot(relative, axisX) / lengthX2;
            const float b = Vector3::Dot(relative, axisY) / lengthY2;
            if (!(std::fabs(a) <= 0.5f && std::fabs(b) <= 0.5f)) {
                continue;
            }
            const float u = a + 0.5f;
            const float v = b + 0.5f;
            if (fillPoint < 1.0f) {
                const float along = fillDirection == 1 ? 1.0f - u : fillDirection == 2 ? v : fillDirection == 3 ? 1.0f - v : u;
                if (!(along < fillPoint)) {
                    continue;
                }
            }
            if (arc < 360.0f) {
                // Clockwise from the top, as seen from the front.
                float angle = std::atan2(u - 0.5f, v - 0.5f);
                if (angle < 0.0f) {
                    angle += twoPi;
                }
                if (!(angle < arcRadians)) {
                    continue;
                }
            }
            // Picture rows run from the top, v from the bottom.
            const Pixels::Premultiplied colour =
                picture != nullptr
                    ? Pixels::Modulate(Pixels::SampleBilinear(picture->Premultiplied.data(), picture->Width,
                                                              picture->Height, u, 1.0f - v),
                                       solid)
                    : solid;
            Pixels::BlendOver(pixels[index], colour);
        }
    }
}

void WorldRenderer::DrawDebug(const Frame& frame, Bitmap& target) {
    const float width = frame.Width;
    const float height = frame.Height;
    for (const DebugDraw::LineItem& line : DebugDraw::Lines()) {
        Vector3 p = frame.ToView(line.From);
        Vector3 q = frame.ToView(line.To);
        if (p.z < frame.Near && q.z < frame.Near) {
            continue;
        }
        if (p.z < frame.Near) {
            p = Vector3::Lerp(p, q, (frame.Near - p.z) / (q.z - p.z));
        } else if (q.z < frame.Near) {
            q = Vector3::Lerp(q, p, (frame.Near - q.z) / (p.z - q.z));
        }
        const ScreenVertex s = frame.Project(p);
        const ScreenVertex e = frame.Project(q);
        // Keeps the part inside the image (Liang-Barsky), so that far-off ends cost nothing.
        float t0 = 0.0f;
        float t1 = 1.0f;
        const float dx = e.X - s.X;
        const float dy = e.Y - s.Y;
        const float tests[4][2] = {{-dx, s.X}, {dx, width - s.X}, {-dy, s.Y}, {dy, height - s.Y}};
        bool visible = true;
        for (const auto& test : tests) {
            if (test[0] == 0.0f) {
                visible = visible && test[1] >= 0.0f;
            } else {
                const float t = test[1] / test[0];
                if (test[0] < 0.0f) {
                    t0 = std::max(t0, t);
                } else {
                    t1 = std::min(t1, t);
                }
            }
        }
        if (!visible || t0 > t1) {
            continue;
        }
        const float x0 = s.X + dx * t0;
        const float y0 = s.Y + dy * t0;
        const float lengthX = dx * (t1 - t0);
        const float lengthY = dy * (t1 - t0);
        const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(lengthX), std::fabs(lengthY)))));
        const Rgba8 color = Rgba8::FromColor(line.LineColor);
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            target.SetPixelClipped(static_cast<int>(std::floor(x0 + lengthX * t)),
                                   static_cast<int>(std::floor(y0 + lengthY * t)), color);
        }
    }

    const int scale = std::max(1, target.Height() / 320);
    for (const DebugDraw::LabelItem& label : DebugDraw::Labels()) {
        const Vector3 v = frame.ToView(label.Position);
        if (v.z < frame.Near || v.z > frame.Far) {
            continue;
        }
        const ScreenVertex anchor = frame.Project(v);
        if (!(std::fabs(anchor.X) < 1e6f && std::fabs(anchor.Y) < 1e6f)) {
            continue;
        }
        const std::string_view text = DebugDraw::Text(label);
        const int advance = (TinyFont::GlyphWidth + 1) * scale;
        const int textWidth = static_cast<int>(text.size()) * advance - scale;
        const int left = static_cast<int>(std::floor(anchor.X)) - textWidth / 2;
        const int top = static_cast<int>(std::floor(anchor.Y)) - TinyFont::GlyphHeight * scale - 2;
        const Rgba8 color = Rgba8::FromColor(label.TextColor);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto& glyph = TinyFont::Glyph(text[i]);
            const int glyphLeft = left + static_cast<int>(i) * advance;
            if (glyphLeft >= target.Width() || glyphLeft + advance < 0) {
                continue;
            }
            for (int row = 0; row < TinyFont::GlyphHeight; ++row) {
                for (int column = 0; column < TinyFont::GlyphWidth; ++column) {
                    if ((glyph[static_cast<std::size_t>(row)] & (4 >> column)) == 0) {
                        continue;
                    }
                    for (int sy = 0; sy < scale; ++sy) {
                        for (int sx = 0; sx < scale; ++sx) {
                            target.SetPixelClipped(glyphLeft + column * scale + sx, top + row * scale + sy, color);
                        }
                    }
                }
            }
        }
    }
}

} // namespace Engine
