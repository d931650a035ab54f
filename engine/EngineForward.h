#pragma once

// Forward declarations of the engine classes that game headers name by pointer or reference
// only (a designer-set `Engine::Button* _button;`), so that such a header need not pull in the
// class's own header and everything behind it.
#include "engine/serialization/Forward.h"

namespace Engine {

// core
class Clock;

// scene
class Component;
class Node;
class Object;
class Scene;
template <typename T>
class WeakRef;

// serialization
template <typename R>
class RecordFields;

// render and animation
class Animator;
class Camera;
class SpriteRenderer;

// audio
class AudioClip;

// physics and navigation
class Collider;
class NavMeshAgent;
class NavMeshPath;
class Rigidbody;

// pool
class ObjectPool;

// ui
class Button;
class CanvasGroup;
class EventSystem;
class Graphic;
class GridLayoutGroup;
class Image;
class RectMask;
class RectTransform;
class ScrollView;
class Slider;
class Text;

} // namespace Engine
