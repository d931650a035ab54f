/*
 * Holds the pause, focus and quit flags with their events in one process-wide state, created on
 * first use. Each change stores its flag before raising the event, so handlers that query the
 * application see the new value.
 */
#include "engine/scene/Application.h"

#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

struct ApplicationState {
    bool Paused = false;
    bool Focused = true;
    bool QuitRequested = false;
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> Quitting;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

} // namespace

bool Application::IsPlaying() {
    const Runtime* runtime = Runtime::Current();
    // A Runtime that is shutting down no longer counts as playing, even while it is still the
    // current one.
    return runtime != nullptr && !runtime->_shuttingDown;
}

EventSource<bool>& Application::PauseChanged() { return State().PauseChanged; }

EventSource<bool>& Application::FocusChanged() { return State().FocusChanged; }

EventSource<>& Application::Quitting() { return State().Quitting; }

bool Application::IsPaused() { return State().Paused; }

bool Application::IsFocused() { return State().Focused; }

void Application::NotifyPause(bool paused) {
    ApplicationState& state = State();
    // Repeated reports of the same value raise nothing, so subscribers see only real changes.
    if (state.Paused == paused) {
        return;
    }
    state.Paused = paused;
    state.PauseChanged.Raise(paused);
}

void Application::NotifyFocus(bool focused) {
    ApplicationState& state = State();
    if (state.Focused == focused) {
        return;
    }
    state.Focused = focused;
    state.FocusChanged.Raise(focused);
}

void Application::Quit() {
    ApplicationState& state = State();
    if (state.QuitRequested) {
        return;
    }
    // Set before the event so that a handler calling Quit again returns at once instead of raising
    // Quitting recursively.
    state.QuitRequested = true;
    state.Quitting.Raise();
}

bool Application::IsQuitRequested() { return State().QuitRequested; }

// The build passes the project's version in; a build without it still answers something.
#ifndef GROCER_VERSION
#define GROCER_VERSION "0.0.0"
#endif

std::string Application::Version() { return GROCER_VERSION; }

// Resets the flags without raising events, and leaves existing subscriptions in place.
void Application::ResetState() {
    ApplicationState& state = State();
    state.Paused = false;
    state.Focused = true;
    state.QuitRequested = false;
}

} // namespace Engine
