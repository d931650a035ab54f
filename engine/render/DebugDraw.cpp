/*
 * Collects debug lines and labels in one shared state that is stamped with a frame number. Drawing
 * calls go through ForDrawing, which empties the state on the first primitive of a new frame; the
 * Lines and Labels getters change nothing and give empty spans when the stamp is old. There is no
 * locking, and a span stays usable only until the next call that adds or clears primitives.
 */
#include "engine/render/DebugDraw.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Time.h"

namespace Engine {

namespace {

struct State {
    bool Enabled = false;
    std::int64_t Frame = 0;
    // Cleared, not freed, between frames: the same drawing each frame allocates nothing.
    std::vector<DebugDraw::LineItem> Lines;
    // Labels refer to their characters in Text by offset and length, because appending may move
    // the buffer and would break stored pointers.
    std::vector<DebugDraw::LabelItem> Labels;
    std::string Text;
};

State& Shared() {
    static State state;
    return state;
}

// The state, emptied first when it holds an earlier frame's primitives.
State& ForDrawing() {
    State& state = Shared();
    const std::int64_t frame = Time::FrameCount();
    if (state.Frame != frame) {
        state.Lines.clear();
        state.Labels.clear();
        state.Text.clear();
        state.Frame = frame;
    }
    return state;
}

bool IsCurrent(const State& state) { return state.Frame == Time::FrameCount(); }

} // namespace

bool DebugDraw::IsEnabled() { return Shared().Enabled; }

void DebugDraw::SetEnabled(bool enabled) {
    Shared().Enabled = enabled;
    if (!enabled) {
        Clear();
    }
}

void DebugDraw::Line(Vector3 from, Vector3 to, Color color) {
    if (!IsEnabled()) {
        return;
    }
    ForDrawing().Lines.push_back({from, to, color});
}

void DebugDraw::WireBox(Vector3 center, Vector3 size, Color color, Quaternion rotation) {
    if (!IsEnabled()) {
        return;
    }
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of the index pick the side on x, y and z: corner 5 has bits 1 and 4 set, giving
        // (0.5, -0.5, 0.5) before scaling.
        const Vector3 local{(i & 1) != 0 ? 0.5f : -0.5f, (i & 2) != 0 ? 0.5f : -0.5f, (i & 4) != 0 ? 0.5f : -0.5f};
        corners[i] = center + rotation * Vector3::Scale(local, size);
    }
    // Corners whose indices differ in one bit share an edge.
    for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            // Drawing from the end with the clear bit visits an edge once: 8 corners with 3 edges
            // each, halved, make 12.
            if ((i & bit) == 0) {
                Line(corners[i], corners[i | bit], color);
            }
        }
    }
}

void DebugDraw::Label(Vector3 position, std::string_view text, Color color) {
    if (!IsEnabled()) {
        return;
    }
    State& state = ForDrawing();
    // The offset must be read before the append. After "Hi", the label "Box" gets offset 2 and
    // length 3.
    state.Labels.push_back({position, state.Text.size(), text.size(), color});
    state.Text.append(text);
}

void DebugDraw::Clear() {
    State& state = Shared();
    state.Lines.clear();
    state.Labels.clear();
    state.Text.clear();
}

std::span<const DebugDraw::LineItem> DebugDraw::Lines() {
    const State& state = Shared();
    return IsCurrent(state) ? std::span<const LineItem>(state.Lines) : std::span<const LineItem>();
}

std::span<const DebugDraw::LabelItem> DebugDraw::Labels() {
    const State& state = Shared();
    return IsCurrent(state) ? std::span<const LabelItem>(state.Labels) : std::span<const LabelItem>();
}

std::string_view DebugDraw::Text(const LabelItem& label) {
    // The frame is not checked here, so the label has to come from the current contents; its
    // offset means nothing once Text has been cleared.
    return std::string_view(Shared().Text).substr(label.Offset, label.Length);
}

} // namespace Engine
