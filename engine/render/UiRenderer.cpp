/*
 * Rasterizes UI draw lists into a bitmap on the CPU. RenderCanvases lays out each enabled canvas
 * and passes its list to Draw, which runs the commands in order, so later ones cover earlier ones.
 * Rectangles, images and text are converted from canvas units (y up) to pixels (y down), limited
 * to the top of the clip stack and blended with premultiplied colours. The scale, target height
 * and clip stack are set at the start of Draw, and the helpers depend on them.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextGradients.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Far-off and broken values are pinned to a range no bitmap reaches, so that the cast is
// always defined.
int ClampedInt(float whole) {
    // Written as a negated comparison so that NaN, which fails every ordering test, also ends up
    // here and never reaches the cast.
    if (!(whole > -1.0e6f)) {
        return -1000000;
    }
    return whole < 1.0e6f ? static_cast<int>(whole) : 1000000;
}

// The first pixel whose centre is at or past `edge`.
int FirstPixelFrom(float edge) { return ClampedInt(std::ceil(edge - 0.5f)); }

// Halves go up, towards larger coordinates: 2.5 gives 3 and -2.5 gives -2.
int RoundToPixel(float value) { return ClampedInt(std::floor(value + 0.5f)); }

// The direction a radial fill starts from (y up): bottom, right, top, left.
float OriginAngle(int origin) {
    // The mask keeps the low two bits, so an origin outside 0..3 wraps round: 5 is treated as 1.
    switch (origin & 3) {
    case Image::Origin360Right:
        return 0.0f;
    case Image::Origin360Top:
        return 0.5f * std::numbers::pi_v<float>;
    case Image::Origin360Left:
        return std::numbers::pi_v<float>;
    default:
        return -0.5f * std::numbers::pi_v<float>;
    }
}

} // namespace

UiRenderer::UiRenderer() : UiRenderer(FontLibrary::Shared(), SpriteLibrary::Shared()) {}

UiRenderer::UiRenderer(FontLibrary& fonts, SpriteLibrary& sprites) : _fonts(fonts), _sprites(sprites) {}

// Flips the y axis, so the rectangle's upper edge becomes the smaller number. On a target 600 high
// at scale 2, y 10 with height 20 gives Top 600 - 60 = 540 and Bottom 600 - 20 = 580.
UiRenderer::Area UiRenderer::ToPixels(const UiRect& rect) const {
    const float height = static_cast<float>(_height);
    return {rect.x * _scale, height - (rect.y + rect.height) * _scale, (rect.x + rect.width) * _scale,
            height - rect.y * _scale};
}

// X1 and Y1 are exclusive. Rectangles meeting at 10.5 share no pixel and leave no gap: one ends
// before pixel 10, the other starts at it. When the area misses the clip, an upper bound can fall
// below its lower one, so callers test Empty before using the result.
UiRenderer::PixelRect UiRenderer::Cover(const Area& area) const {
    const PixelRect& clip = _clips.back();
    return {std::max(FirstPixelFrom(area.Left), clip.X0), std::max(FirstPixelFrom(area.Top), clip.Y0),
            std::min(FirstPixelFrom(area.Right), clip.X1), std::min(FirstPixelFrom(area.Bottom), clip.Y1)};
}

void UiRenderer::Draw(const DrawList& list, float scaleFactor, Bitmap& target) {
    _scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    _height = target.Height();
    _clips.clear();
    // The whole target is the bottom entry, so _clips.back() is valid even without a PushClip, and
    // drawing stays inside the bitmap.
    _clips.push_back({0, 0, target.Width(), target.Height()});
    for (const DrawCommand& command : list.Commands()) {
        switch (command.Type) {
        case DrawCommand::Kind::FilledRect:
        case DrawCommand::Kind::Image:
            DrawRectangle(command, target);
            break;
        case DrawCommand::Kind::Text:
            DrawText(command, target);
            break;
        case DrawCommand::Kind::PushClip: {
            // Cover intersects with the clip in force, so a nested clip can only shrink the
            // visible region.
            const PixelRect clip = Cover(ToPixels(command.Rect));
            _clips.push_back(clip.Empty() ? PixelRect{} : clip);
            break;
        }
        case DrawCommand::Kind::PopClip:
            // An unmatched pop leaves the whole target in force.
            if (_clips.size() > 1) {
                _clips.pop_back();
            }
            break;
        }
    }
}

void UiRenderer::DrawRectangle(const DrawCommand& command, Bitmap& target) {
    const Rgba8 tint = Rgba8::FromColor(command.Tint);
    // Tested after conversion to bytes, so a faint tint whose alpha becomes 0 is skipped as well.
    if (tint.a == 0) {
        return;
    }
    const bool filled = command.FillType == Image::Type::Filled;
    if (filled && command.FillAmount <= 0.0f) {
        return;
    }
    const Area whole = ToPixels(command.Rect);
    // Linear fills cut the rectangle; the sprite is still mapped onto the whole of it.
    Area shown = whole;
    bool radial = false;
    // A full amount skips this block, so a complete radial fill also avoids the angle test for
    // each pixel.
    if (filled && command.FillAmount < 1.0f) {
        const float amount = command.FillAmount;
        switch (command.Method) {
        case Image::FillMethod::Horizontal:
            if (command.FillOrigin == Image::OriginRight) {
                // With edges 100 and 300 and amount 0.25, this shows 250 to 300, while the other
                // branch shows 100 to 150.
                shown.Left = whole.Right - (whole.Right - whole.Left) * amount;
            } else {
                shown.Right = whole.Left + (whole.Right - whole.Left) * amount;
            }
            break;
        case Image::FillMethod::Vertical:
            if (command.FillOrigin == Image::OriginTop) {
                shown.Bottom = whole.Top + (whole.Bottom - whole.Top) * amount;
            } else {
                shown.Top = whole.Bottom - (whole.Bottom - whole.Top) * amount;
            }
            break;
        case Image::FillMethod::Radial360:
            radial = true;
            break;
        }
    }
    const PixelRect cover = Cover(shown);
    // Also protects the arithmetic below: for finite edges, a non-empty cover means Left < Right
    // and Top < Bottom, so width and height are not zero as divisors, and the column count is
    // positive.
    if (cover.Empty()) {
        return;
    }

    // A null sprite, whether from a FilledRect or a picture that was not found, selects the solid
    // colour path.
    const SpritePicture* sprite = command.Type == DrawCommand::Kind::Image ? _sprites.Find(command.Sprite) : nullptr;
    const Pixels::Premultiplied solid = Pixels::Premultiply(tint);
    const bool untinted = tint == Rgba8{255, 255, 255, 255};
    const float width = whole.Right - whole.Left;
    const float height = whole.Bottom - whole.Top;
    const float centreX = (whole.Left + whole.Right) * 0.5f;
    const float centreY = (whole.Top + whole.Bottom) * 0.5f;
    const float originAngle = OriginAngle(command.FillOrigin);
    const float sweep = command.FillAmount * TwoPi;
    const float direction = command.FillClockwise ? 1.0f : -1.0f;
    if (sprite != nullptr) {
        // Every row samples the same columns.
        _columns.resize(static_cast<std::size_t>(cover.X1 - cover.X0));
        for (int x = cover.X0; x < cover.X1; ++x) {
            // Samples at the pixel's centre. A sprite 4 pixels wide drawn 4 wide from Left 10
            // gives u = 0.125 at x = 10, which TapAt turns into pixel 0 with weight 0, so an
            // unscaled, aligned picture is copied without blur.
            const float u = (static_cast<float>(x) + 0.5f - whole.Left) / width;
            _columns[static_cast<std::size_t>(x - cover.X0)] = Pixels::TapAt(u, sprite->Width);
        }
    }

    Rgba8* pixels = target.Data();
    const auto rowLength = static_cast<std::size_t>(target.Width());
    for (int y = cover.Y0; y < cover.Y1; ++y) {
        const float centreOfRow = static_cast<float>(y) + 0.5f;
        // Up is positive, in halves of the rectangle's height.
        const float dy = (centreY - centreOfRow) / (height * 0.5f);
        const Rgba8* upper = nullptr;
        const Rgba8* lower = nullptr;
        int rowWeight = 0;
        if (sprite != nullptr) {
            const Pixels::Tap tap = Pixels::TapAt((centreOfRow - whole.Top) / height, sprite->Height);
            const auto spriteRow = static_cast<std::size_t>(sprite->Width);
            upper = sprite->Premultiplied.data() + static_cast<std::size_t>(tap.First) * spriteRow;
            lower = sprite->Premultiplied.data() + static_cast<std::size_t>(tap.Second) * spriteRow;
            rowWeight = tap.Weight;
        }
        Rgba8* row = pixels + static_cast<std::size_t>(y) * rowLength;
        for (int x = cover.X0; x < cover.X1; ++x) {
            if (radial) {
                // Both offsets are in half extents, so a corner is at 45 degrees from the centre
                // whatever the rectangle's proportions.
                const float dx = (static_cast<float>(x) + 0.5f - centreX) / (width * 0.5f);
                // Clockwise on screen (y up) is the negative mathematical direction.
                float angle = (originAngle - std::atan2(dy, dx)) * direction;
                // Wraps the angle into one turn from the origin. Filling a quarter clockwise from
                // the top, a pixel directly left has angle -π/2, which becomes 3π/2 and is
                // skipped; one up and to the right at π/4 is below the sweep of π/2 and is drawn.
                angle -= TwoPi * std::floor(angle / TwoPi);
                if (!(angle < sweep)) {
                    continue;
                }
            }
            if (sprite != nullptr) {
                Pixels::Premultiplied colour =
                    Pixels::Bilinear(upper, lower, _columns[static_cast<std::size_t>(x - cover.X0)], rowWeight);
                if (!untinted) {
                    // The tint is premultiplied too, so this one step applies both its colour and
                    // its opacity.
                    colour = Pixels::Modulate(colour, solid);
                }
                Pixels::BlendOver(row[x], colour);
            } else {
                Pixels::BlendOver(row[x], solid);
            }
        }
    }
}

void UiRenderer::DrawText(const DrawCommand& command, Bitmap& target) {
    const int pixelSize = FontLibrary::PixelSize(command.FontSize, _scale);
    // Without this check, empty text would still count as one line below.
    if (command.Text.empty() || pixelSize <= 0 || command.Tint.a <= 0.0f) {
        return;
    }
    const TextGradient* gradient = nullptr;
    if (!command.GradientPreset.empty()) {
        gradient = TextGradients::Find(command.GradientPreset);
        if (gradient == nullptr) {
            WarnUnknownGradient(command.GradientPreset);
        }
    }
    const std::string_view text = command.Text;
    const int lineHeight = _fonts.LineHeight(pixelSize);
    const int spacing = _fonts.LineSpacing(pixelSize);
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    // The same height that FontLibrary::Measure reports, so layout and drawing agree on the block.
    const int blockHeight = (lines - 1) * spacing + lineHeight;

    const Area area = ToPixels(command.Rect);
    const float horizontal = HorizontalFraction(command.Alignment);
    // The alignment fraction shares out the spare height: 100 available, a block of 40 and
    // fraction 0.5 start the text 30 below the top. Text taller than its rectangle makes the spare
    // height negative and overhangs; only the clip cuts it.
    const int blockTop = RoundToPixel(area.Top + (area.Bottom - area.Top - static_cast<float>(blockHeight)) *
                                                     VerticalFraction(command.Alignment));
    const PixelRect& clip = _clips.back();
    const Pixels::Premultiplied plain = Pixels::Premultiply(Rgba8::FromColor(command.Tint));
    const auto rowLength = static_cast<std::size_t>(target.Width());
    Rgba8* pixels = target.Data();

    std::size_t start = 0;
    for (int line = 0; line < lines; ++line) {
        const std::size_t end = text.find('\n', start);
        // On the last line, end is npos and substr stops at the end of the text. The start
        // computed next wraps to 0 but is not used, because the loop runs exactly one time more
        // than there are newlines.
        const std::string_view part = text.substr(start, end - start);
        start = end + 1;
        const int top = blockTop + line * spacing;
        // Skipped before the font library is asked, so lines outside the clip are neither rendered
        // nor put in its cache.
        if (top >= clip.Y1 || top + lineHeight <= clip.Y0) {
            continue;
        }
        // The reference lasts only until the next call to Line, so the run is used up within this
        // iteration.
        const TextRun& run = _fonts.Line(part, pixelSize);
        if (run.Width == 0) {
            continue;
        }
        // Each line is aligned by its own width, and whole-pixel positions let coverage be copied
        // without resampling.
        const int left =
            RoundToPixel(area.Left + (area.Right - area.Left - static_cast<float>(run.Width)) * horizontal);
        const int x0 = std::max(left, clip.X0);
        const int x1 = std::min(left + run.Width, clip.X1);
        const int y0 = std::max(top, clip.Y0);
        const int y1 = std::min(top + run.Height, clip.Y1);
        for (int y = y0; y < y1; ++y) {
            Pixels::Premultiplied colour = plain;
            if (gradient != nullptr) {
                // Taken at the row's centre and measured from the unclipped top, so clipping does
                // not shift the gradient. A run 20 high goes from 0.025 to 0.975.
                const float t = (static_cast<float>(y - top) + 0.5f) / static_cast<float>(run.Height);
                const Color shade = Color::Lerp(gradient->Top, gradient->Bottom, t);
                colour = Pixels::Premultiply(Rgba8::FromColor({shade.r * command.Tint.r, shade.g * command.Tint.g,
                                                               shade.b * command.Tint.b, shade.a * command.Tint.a}));
            }
            Rgba8* row = pixels + static_cast<std::size_t>(y) * rowLength;
            for (int x = x0; x < x1; ++x) {
                // Subtracting the unclipped origin keeps the lookup right when the clip cuts off
                // the run's left or top.
                const std::uint8_t coverage = run.At(x - left, y - top);
                if (coverage != 0) {
                    Pixels::BlendOver(row[x], Pixels::Scale(colour, coverage));
                }
            }
        }
    }
}

void UiRenderer::WarnUnknownGradient(std::string_view name) {
    // Remembers names for the renderer's lifetime, so text redrawn every frame logs its unknown
    // preset once.
    if (std::find(_unknownGradients.begin(), _unknownGradients.end(), name) != _unknownGradients.end()) {
        return;
    }
    _unknownGradients.emplace_back(name);
    Log::Warning("Text gradient preset '" + std::string(name) + "' does not exist; the text is drawn in its colour.");
}

void RenderCanvases(Bitmap& target) {
    static UiRenderer renderer;
    static DrawList list;
    const auto width = static_cast<float>(target.Width());
    const auto height = static_cast<float>(target.Height());
    // By index: a canvas' layout may enable or disable another canvas.
    for (std::size_t i = 0; i < Canvas::Enabled().size(); ++i) {
        Canvas& canvas = *Canvas::Enabled()[i];
        canvas.SetScreenSize(width, height);
        // Set before BuildDrawList, so that text measured through the shared measurer uses the
        // pixel size that Draw picks from the same factor.
        TtfTextMeasurer::Shared().SetScaleFactor(canvas.ScaleFactor());
        // The list is reused between canvases; without clearing, the previous canvas' commands
        // would be drawn again.
        list.Clear();
        canvas.BuildDrawList(list);
        renderer.Draw(list, canvas.ScaleFactor(), target);
    }
}

} // namespace Engine
