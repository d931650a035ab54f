#include "core/monocache/MonoCache.h"

#include "core/monocache/GlobalUpdate.h"
#include "core/monocache/MonoCacheExceptionsChecker.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"

namespace Zelt::MonoCache {

MonoCache::~MonoCache() {
    // OnDisable has normally taken it out already. This covers a subclass that hides OnDisable
    // (the checker reports it): the dispatcher must never call a destroyed component.
    if (GlobalUpdate* globalUpdate = _globalUpdate.Get()) {
        globalUpdate->RemoveEverywhere(*this);
    }
}

void MonoCache::OnEnable() {
    OnEnabled();
    if (!_isSetup && !Setup()) {
        return;
    }
    // A dispatcher that has gone with its scene serves nobody; there is nothing to join.
    if (GlobalUpdate* globalUpdate = _globalUpdate.Get()) {
        globalUpdate->AddRunSystem(*this);
        globalUpdate->AddFixedRunSystem(*this);
        globalUpdate->AddLateRunSystem(*this);
    }
}

void MonoCache::OnDisable() {
    if (_isSetup) {
        if (GlobalUpdate* globalUpdate = _globalUpdate.Get()) {
            globalUpdate->RemoveRunSystem(*this);
            globalUpdate->RemoveFixedRunSystem(*this);
            globalUpdate->RemoveLateRunSystem(*this);
        }
    }
    OnDisabled();
}

bool MonoCache::Setup() {
    if (!Engine::Application::IsPlaying()) {
        throw Engine::InvalidOperationError("You tries to get GlobalUpdate instance when application is not playing!");
    }
    GlobalUpdate* globalUpdate = GlobalUpdate::Instance();
    if (globalUpdate == nullptr) {
        // Left unset, so that the next enabling looks again.
        Engine::Log::Error("There is no GlobalUpdate in the loaded scenes: a MonoCache cannot register");
        return false;
    }
    _globalUpdate = globalUpdate;
    _isSetup = true;
    return true;
}

void MonoCache::OnComponentTypeRegistered(const Engine::ComponentTypeInfo& type) {
    MonoCacheExceptionsChecker::Record(type);
}

} // namespace Zelt::MonoCache
