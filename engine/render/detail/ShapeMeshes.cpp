/*
 * Builds the box, cylinder and disc meshes around the origin and hands out shared instances of
 * them. Each builder first adds its vertices, which also grows the bounding radius, and then forms
 * triangles from the returned indices. Triangle reads the stored positions to settle the winding,
 * so builders may pass corners in either order as long as they give a rough outward direction.
 */
#include "engine/render/detail/ShapeMeshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/ShapeRenderer.h"

namespace Engine::Detail {

// Indices are 16 bits wide, which limits how many vertices a mesh can address; the largest mesh
// here, the cylinder, has 50.
std::uint16_t ShapeMesh::Add(Vector3 v) {
    Vertices.push_back(v);
    Radius = std::max(Radius, v.Magnitude());
    return static_cast<std::uint16_t>(Vertices.size() - 1);
}

// The three vertices must have been added already. Only the sign of the dot product counts, so
// `outward` needs no unit length, but it must not lie in the triangle's plane: a zero result keeps
// the given order.
void ShapeMesh::Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c, Vector3 outward) {
    const Vector3 n = Vector3::Cross(Vertices[b] - Vertices[a], Vertices[c] - Vertices[a]);
    if (Vector3::Dot(n, outward) < 0.0f) {
        std::swap(b, c);
    }
    Triangles.push_back({a, b, c});
}

namespace {

ShapeMesh MakeBox() {
    ShapeMesh mesh;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index choose the sign of x, y and z: corner 5 (binary 101) is
        // (0.5, -0.5, 0.5).
        mesh.Add({(i & 1) != 0 ? 0.5f : -0.5f, (i & 2) != 0 ? 0.5f : -0.5f, (i & 4) != 0 ? 0.5f : -0.5f});
    }
    // The face on the side `bit` of an axis holds the four corners with that bit equal to `side`.
    for (int bit = 1; bit < 8; bit <<= 1) {
        for (int side = 0; side < 2; ++side) {
            std::uint16_t face[4];
            int count = 0;
            for (int i = 0; i < 8; ++i) {
                // For bit 2 and side 1 this collects corners 2, 3, 6 and 7 in rising order; 2 and
                // 7 differ in both other axes, which makes them the diagonal shared by the two
                // triangles.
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

// Point i on a circle of radius 0.5 around the y axis; with 24 segments, i = 6 is a quarter turn,
// at z = 0.5.
Vector3 OnCircle(int i, float y) {
    const double angle = 2.0 * std::numbers::pi * i / RoundSegments;
    return {static_cast<float>(0.5 * std::cos(angle)), y, static_cast<float>(0.5 * std::sin(angle))};
}

ShapeMesh MakeCylinder() {
    ShapeMesh mesh;
    const std::uint16_t topCentre = mesh.Add({0.0f, 0.5f, 0.0f});
    const std::uint16_t bottomCentre = mesh.Add({0.0f, -0.5f, 0.0f});
    // Rim vertices follow the two centres as top and bottom pairs: with first = 2, top(3) is 8 and
    // bottom(3) is 9.
    const std::uint16_t first = static_cast<std::uint16_t>(mesh.Vertices.size());
    for (int i = 0; i < RoundSegments; ++i) {
        mesh.Add(OnCircle(i, 0.5f));
        mesh.Add(OnCircle(i, -0.5f));
    }
    for (int i = 0; i < RoundSegments; ++i) {
        // Wrapping to 0 closes the last segment on the first pair instead of needing a duplicate.
        const int j = (i + 1) % RoundSegments;
        const auto top = [&](int k) { return static_cast<std::uint16_t>(first + 2 * k); };
        const auto bottom = [&](int k) { return static_cast<std::uint16_t>(first + 2 * k + 1); };
        mesh.Triangle(topCentre, top(i), top(j), Vector3::Up());
        mesh.Triangle(bottomCentre, bottom(i), bottom(j), -Vector3::Up());
        // The sum of two neighbouring rim points aims through the middle of the side panel, which
        // is enough to orient it.
        const Vector3 side = OnCircle(i, 0.0f) + OnCircle(j, 0.0f);
        mesh.Triangle(top(i), bottom(i), bottom(j), side);
        mesh.Triangle(top(i), bottom(j), top(j), side);
    }
    return mesh;
}

ShapeMesh MakeDisc() {
    ShapeMesh mesh;
    const std::uint16_t centre = mesh.Add(Vector3::Zero());
    const std::uint16_t first = static_cast<std::uint16_t>(mesh.Vertices.size());
    for (int i = 0; i < RoundSegments; ++i) {
        mesh.Add(OnCircle(i, 0.0f));
    }
    for (int i = 0; i < RoundSegments; ++i) {
        const auto a = static_cast<std::uint16_t>(first + i);
        const auto b = static_cast<std::uint16_t>(first + (i + 1) % RoundSegments);
        // The same corners are added twice with opposite directions, so the flat disc has a face
        // on both sides.
        mesh.Triangle(centre, a, b, Vector3::Up());
        mesh.Triangle(centre, a, b, -Vector3::Up());
    }
    return mesh;
}

} // namespace

const ShapeMesh& ShapeMeshOf(Shape shape) {
    static const ShapeMesh box = MakeBox();
    static const ShapeMesh cylinder = MakeCylinder();
    static const ShapeMesh disc = MakeDisc();
    switch (shape) {
    case Shape::Cylinder:
        return cylinder;
    case Shape::Disc:
        return disc;
    case Shape::Box:
        // A value outside the enumerators also ends up with the box.
        break;
    }
    return box;
}

} // namespace Engine::Detail
