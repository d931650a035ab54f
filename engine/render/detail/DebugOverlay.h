#pragma once

namespace Engine {

class Bitmap;

namespace Detail {

struct RenderFrame;

// Draws the current frame's DebugDraw lines and labels on top of the picture, with no depth test.
void DrawDebugOverlay(const RenderFrame& frame, Bitmap& target);

} // namespace Detail

} // namespace Engine
