/*
 * Paints the queued debug lines and then the labels into the bitmap, so text ends up over lines.
 * Both passes take world positions through the frame's ToView, test them against the near plane
 * and only then call Project, because the perspective projection divides by view depth. Lines are
 * cut to the visible part; a label is kept or dropped by its anchor point alone.
 */
#include "engine/render/detail/DebugOverlay.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/detail/RenderFrame.h"
#include "engine/render/detail/TinyFont.h"

namespace Engine::Detail {

namespace {

// The lines, clipped to the near plane and to the image.
void DrawLines(const RenderFrame& frame, Bitmap& target) {
    const float width = frame.Width;
    const float height = frame.Height;
    for (const DebugDraw::LineItem& line : DebugDraw::Lines()) {
        Vector3 p = frame.ToView(line.From);
        Vector3 q = frame.ToView(line.To);
        // Past this test at most one end is in front of the near plane, so the two depths differ
        // and the divisions below cannot be by zero.
        if (p.z < frame.Near && q.z < frame.Near) {
            continue;
        }
        if (p.z < frame.Near) {
            // Moves the near end along the line onto the plane: with Near 0.3, p.z -0.7 and q.z
            // 1.3 the factor is 1.0 / 2.0 = 0.5, which lands on z 0.3.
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
        // One row for each edge, in the order left, right, top, bottom: a point at fraction t is
        // inside when t * row[0] <= row[1].
        const float tests[4][2] = {{-dx, s.X}, {dx, width - s.X}, {-dy, s.Y}, {dy, height - s.Y}};
        bool visible = true;
        for (const auto& test : tests) {
            // The line runs parallel to this edge, so it is wholly on one side of it and there is
            // no crossing to divide for.
            if (test[0] == 0.0f) {
                visible = visible && test[1] >= 0.0f;
            } else {
                const float t = test[1] / test[0];
                // A negative factor means the line enters across this edge, a positive one that it
                // leaves. With width 100, s.X -50 and dx 200, the left edge gives t0 = 0.25 and
                // the right edge t1 = 0.75.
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
        // One step per pixel of the longer axis, rounded up, leaves no gaps; the minimum of 1
        // keeps a line that shrinks to a point from dividing by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(lengthX), std::fabs(lengthY)))));
        const Rgba8 color = Rgba8::FromColor(line.LineColor);
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            target.SetPixelClipped(static_cast<int>(std::floor(x0 + lengthX * t)),
                                   static_cast<int>(std::floor(y0 + lengthY * t)), color);
        }
    }
}

// The labels, in the tiny font, centred above their points and scaled with the image.
void DrawLabels(const RenderFrame& frame, Bitmap& target) {
    // Integer division: a height of 720 gives 2, 1080 gives 3, and anything under 640 gives 1.
    const int scale = std::max(1, target.Height() / 320);
    for (const DebugDraw::LabelItem& label : DebugDraw::Labels()) {
        const Vector3 v = frame.ToView(label.Position);
        if (v.z < frame.Near || v.z > frame.Far) {
            continue;
        }
        const ScreenVertex anchor = frame.Project(v);
        // Written as a negated "less than" so that NaN is rejected too; the bound keeps the
        // conversions to int below in range.
        if (!(std::fabs(anchor.X) < 1e6f && std::fabs(anchor.Y) < 1e6f)) {
            continue;
        }
        const std::string_view text = DebugDraw::Text(label);
        const int advance = (TinyFont::GlyphWidth + 1) * scale;
        // The last glyph has no gap after it: two characters at scale 2 take 2 * 8 - 2 = 14
        // pixels.
        const int textWidth = static_cast<int>(text.size()) * advance - scale;
        const int left = static_cast<int>(std::floor(anchor.X)) - textWidth / 2;
        const int top = static_cast<int>(std::floor(anchor.Y)) - TinyFont::GlyphHeight * scale - 2;
        const Rgba8 color = Rgba8::FromColor(label.TextColor);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto& glyph = TinyFont::Glyph(text[i]);
            const int glyphLeft = left + static_cast<int>(i) * advance;
            // Skips glyphs entirely off the left or right side; partly visible ones rely on the
            // clipped pixel writes.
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

} // namespace

void DrawDebugOverlay(const RenderFrame& frame, Bitmap& target) {
    DrawLines(frame, target);
    DrawLabels(frame, target);
}

} // namespace Engine::Detail
