/*
 * Keeps one process-wide record of the screen's size and safe area, which the getters read and the
 * setters replace. SetSize must come before SetSafeArea: it resets the safe area to the whole
 * screen, and SetSafeArea clips against the size then in force.
 */
#include "engine/scene/Screen.h"

#include <algorithm>

namespace Engine {

namespace {

struct ScreenState {
    int Width = Screen::DefaultWidth;
    int Height = Screen::DefaultHeight;
    UiRect SafeArea{0.0f, 0.0f, static_cast<float>(Screen::DefaultWidth), static_cast<float>(Screen::DefaultHeight)};
};

ScreenState& State() {
    // Built on first use, so a static initialiser elsewhere can call in early.
    static ScreenState state;
    return state;
}

UiRect Whole(const ScreenState& state) {
    return {0.0f, 0.0f, static_cast<float>(state.Width), static_cast<float>(state.Height)};
}

} // namespace

int Screen::Width() { return State().Width; }

int Screen::Height() { return State().Height; }

UiRect Screen::SafeArea() { return State().SafeArea; }

void Screen::SetSize(int width, int height) {
    ScreenState& state = State();
    state.Width = std::max(1, width);
    state.Height = std::max(1, height);
    state.SafeArea = Whole(state);
}

void Screen::SetSafeArea(UiRect area) {
    ScreenState& state = State();
    state.SafeArea = UiRect::Intersect(area, Whole(state));
}

void Screen::Reset() { State() = ScreenState{}; }

} // namespace Engine
