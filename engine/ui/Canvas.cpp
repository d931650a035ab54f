/*
 * Drives a UI hierarchy through recursive walks that start at the canvas' node: one lays out, one
 * finds the graphic under a point, one appends draw commands. Pointer calls lay out first, convert
 * the screen position, raycast, and climb from the hit graphic to a handler. What a pointer
 * pressed, drags and hovers is kept per pointer id between calls, so down, move and up have to
 * arrive with the same id. Handlers are held through weak references and fetched again after
 * callbacks, as a callback may destroy them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// Takes the first enabled match in component order, derived types included, so a second enabled
// Graphic on the same node is neither drawn nor hit.
template <typename T>
T* EnabledComponent(const Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (component.IsEnabled()) {
            if (auto* t = dynamic_cast<T*>(&component)) {
                return t;
            }
        }
    }
    return nullptr;
}

void LayoutNode(Node& node) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (component.IsEnabled()) {
            if (auto* group = dynamic_cast<LayoutGroup*>(&component)) {
                group->ApplyLayout();
            }
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        LayoutNode(node.Child(i));
    }
}

Graphic* RaycastNode(const Node& node, Vector2 point) {
    if (!node.ActiveInHierarchy()) {
        return nullptr;
    }
    if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(node); group != nullptr && !group->BlocksRaycasts()) {
        return nullptr;
    }
    const RectMask* mask = EnabledComponent<RectMask>(node);
    // A point outside the mask rules out the children only; the masked node's own graphic is still
    // tested, just as DrawNode draws it before the clip is pushed.
    if (mask == nullptr || mask->ClipRect().Contains(point)) {
        // Walks backwards to try the topmost sibling first; testing before the decrement gives 2,
        // 1, 0 for three children and no pass for none.
        for (std::size_t i = node.ChildCount(); i-- > 0;) {
            if (Graphic* hit = RaycastNode(node.Child(i), point)) {
                return hit;
            }
        }
    }
    Graphic* graphic = EnabledComponent<Graphic>(node);
    if (graphic == nullptr || !graphic->RaycastTarget()) {
        return nullptr;
    }
    const RectTransform* rect = graphic->GetRectTransform();
    return rect != nullptr && rect->Rect().Contains(point) ? graphic : nullptr;
}

void AppendGraphic(const Graphic& graphic, float alpha, DrawList& list) {
    const RectTransform* rect = graphic.GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const Color color = graphic.GetColor();
    DrawCommand command;
    command.Rect = rect->Rect();
    command.Tint = color.WithAlpha(color.a * alpha);
    if (command.Tint.a <= 0.0f) {
        return;
    }
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        command.Type = image->Sprite().empty() ? DrawCommand::Kind::FilledRect : DrawCommand::Kind::Image;
        command.Sprite = image->Sprite();
        command.FillType = image->GetType();
        command.Method = image->GetFillMethod();
        command.FillOrigin = image->FillOrigin();
        command.FillAmount = image->FillAmount();
        command.FillClockwise = image->FillClockwise();
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        command.Type = DrawCommand::Kind::Text;
        command.Text = text->GetText();
        command.GradientPreset = text->GradientPreset();
        command.FontSize = text->FontSize();
        command.Alignment = text->Alignment();
    } else {
        return;
    }
    list.Add(command);
}

void DrawNode(const Node& node, float alpha, const UiRect* clip, DrawList& list) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(node)) {
        // Alpha is passed by value, so the product reaches this node and its subtree but not its
        // siblings; 0.5 inside 0.5 gives 0.25.
        alpha *= group->Alpha();
    }
    if (const Graphic* graphic = EnabledComponent<Graphic>(node)) {
        AppendGraphic(*graphic, alpha, list);
    }
    const RectMask* mask = EnabledComponent<RectMask>(node);
    UiRect childClip;
    if (mask != nullptr) {
        childClip = clip != nullptr ? UiRect::Intersect(*clip, mask->ClipRect()) : mask->ClipRect();
        DrawCommand push;
        push.Type = DrawCommand::Kind::PushClip;
        push.Rect = childClip;
        list.Add(push);
        clip = &childClip;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        DrawNode(node.Child(i), alpha, clip, list);
    }
    if (mask != nullptr) {
        DrawCommand pop;
        pop.Type = DrawCommand::Kind::PopClip;
        pop.Rect = childClip;
        list.Add(pop);
    }
}

} // namespace

void Canvas::SetMatchWidthOrHeight(float match) { _match = std::clamp(match, 0.0f, 1.0f); }

float Canvas::ScaleFactor() const {
    // Keeps zero and negative sizes out of log2, and keeps the factor above zero for the divisions
    // in Rect and ScreenToCanvas.
    if (_screenSize.x <= 0.0f || _screenSize.y <= 0.0f || _referenceResolution.x <= 0.0f ||
        _referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    // Blending the logarithms keeps the blend fair: matching half-way between a canvas twice
    // as wide and one half as high gives factor 1, not the arithmetic 1.25.
    const float logWidth = std::log2(_screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(_screenSize.y / _referenceResolution.y);
    // With a 1080 x 1920 reference and a 2160 x 1920 screen the logarithms are 1 and 0: match 0
    // gives 2, match 1 gives 1, match 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

UiRect Canvas::Rect() const {
    const float factor = ScaleFactor();
    return {0.0f, 0.0f, _screenSize.x / factor, _screenSize.y / factor};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPosition) const { return screenPosition / ScaleFactor(); }

void Canvas::Layout() { LayoutNode(GetNode()); }

Graphic* Canvas::Raycast(Vector2 canvasPosition) const { return RaycastNode(GetNode(), canvasPosition); }

namespace {

// Canvases leave the list in OnDisable, which runs before they are destroyed.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

} // namespace

// The span points into the live vector, so enabling or disabling a canvas can leave it stale; read
// it again after running code that may do that.
std::span<Canvas* const> Canvas::Enabled() { return EnabledCanvases(); }

void Canvas::OnEnable() { EnabledCanvases().push_back(this); }

void Canvas::OnDisable() {
    auto& canvases = EnabledCanvases();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

// Becomes null as soon as a different handler takes the drag, because PointerMove clears Press
// then, even while the pointer is still down.
Component* Canvas::PressedHandler(int pointerId) const {
    for (const PointerState& state : _pointers) {
        if (state.Id == pointerId && state.Pressed && state.Press.Get() != nullptr) {
            return state.Press.Owner.Get();
        }
    }
    return nullptr;
}

// An id seen for the first time gets a fresh, unpressed state. Adding it may move the other
// entries in memory, which ends references to them.
Canvas::PointerState& Canvas::State(int pointerId) {
    for (PointerState& state : _pointers) {
        if (state.Id == pointerId) {
            return state;
        }
    }
    PointerState& state = _pointers.emplace_back();
    state.Id = pointerId;
    return state;
}

// Climbs from the hit graphic to the canvas' node. With a button that wants no drags inside a
// scroll view that does, a plain search stops at the button and a drag search goes on to the
// scroll view.
Canvas::HandlerRef Canvas::FindHandler(const Graphic* hit, bool forDrag) const {
    if (hit == nullptr) {
        return {};
    }
    const Node* top = &GetNode();
    for (const Node* node = &hit->GetNode(); node != nullptr; node = node->Parent()) {
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            Component& component = node->ComponentAt(i);
            if (!component.IsEnabled()) {
                continue;
            }
            auto* handler = dynamic_cast<IPointerHandler*>(&component);
            if (handler != nullptr && handler->AcceptsPointer() && (!forDrag || handler->WantsDrag())) {
                // The interface pointer cannot tell when its object dies, so it travels with a
                // weak reference to the component that HandlerRef::Get checks.
                return {WeakRef<Component>(&component), handler};
            }
        }
        if (node == top) {
            break;
        }
    }
    return {};
}

// Delta is measured from LastPosition, so callers choose its meaning by when they update that
// field: PointerMove does so afterwards, and going from x = 10 to 14 reports 4.
PointerEventData Canvas::MakeData(PointerState& state, Vector2 canvasPosition) const {
    PointerEventData data;
    data.PointerId = state.Id;
    data.Position = canvasPosition;
    data.PressPosition = state.Pressed ? state.PressPosition : canvasPosition;
    data.Delta = canvasPosition - state.LastPosition;
    return data;
}

void Canvas::UpdateHover(PointerState& state, const HandlerRef& now, const PointerEventData& data) {
    IPointerHandler* before = state.Hover.Get();
    if (before == now.Get()) {
        return;
    }
    state.Hover = now;
    if (before != nullptr) {
        before->OnPointerExit(data);
    }
    // Read again through the weak reference, since OnPointerExit may have destroyed the handler
    // being entered.
    if (IPointerHandler* entered = state.Hover.Get()) {
        entered->OnPointerEnter(data);
    }
}

void Canvas::PointerDown(Vector2 screenPosition, int pointerId) {
    if (State(pointerId).Pressed) {
        // A press that never ended (a lost release): end it before the new one.
        PointerUp(screenPosition, pointerId);
    }
    Layout();
    PointerState& state = State(pointerId);
    const Vector2 position = ScreenToCanvas(screenPosition);
    const Graphic* hit = Raycast(position);
    // Set before MakeData so that a new press reports a zero delta, not the jump from where the
    // pointer was last.
    state.LastPosition = position;
    PointerEventData data = MakeData(state, position);
    UpdateHover(state, FindHandler(hit, false), data);

    state.Pressed = true;
    state.Dragging = false;
    state.ClickEligible = true;
    state.PressScreenPosition = screenPosition;
    state.PressPosition = position;
    state.Press = FindHandler(hit, false);
    state.Drag = FindHandler(hit, true);
    data.PressPosition = position;
    if (IPointerHandler* pressed = state.Press.Get()) {
        pressed->OnPointerDown(data);
    }
}

void Canvas::PointerMove(Vector2 screenPosition, int pointerId) {
    Layout();
    PointerState& state = State(pointerId);
    const Vector2 position = ScreenToCanvas(screenPosition);
    const PointerEventData data = MakeData(state, position);
    state.LastPosition = position;
    UpdateHover(state, FindHandler(Raycast(position), false), data);
    if (!state.Pressed) {
        return;
    }
    // Measured in screen pixels and strictly: at a threshold of 10, a move of exactly 10 is not
    // yet a drag. With no handler wanting drags the press stays eligible for a click however far
    // it goes.
    if (!state.Dragging && (screenPosition - state.PressScreenPosition).Magnitude() > _dragThreshold &&
        state.Drag.Get() != nullptr) {
        state.Dragging = true;
        state.Drag.Get()->OnBeginDrag(data);
        // A drag taken by another handler (the scroll view around a button) ends the press:
        // the button is released and will not be clicked.
        IPointerHandler* pressed = state.Press.Get();
        if (pressed != nullptr && pressed != state.Drag.Get()) {
            state.ClickEligible = false;
            // Cleared before the callback, so the later PointerUp does not send this handler a
            // second OnPointerUp.
            state.Press = {};
            pressed->OnPointerUp(data);
        }
    }
    if (state.Dragging) {
        if (IPointerHandler* dragged = state.Drag.Get()) {
            dragged->OnDrag(data);
        }
    }
}

void Canvas::PointerUp(Vector2 screenPosition, int pointerId) {
    Layout();
    PointerState& state = State(pointerId);
    if (!state.Pressed) {
        return;
    }
    const Vector2 position = ScreenToCanvas(screenPosition);
    // Built while Pressed is still true, otherwise PressPosition would be the release point.
    const PointerEventData data = MakeData(state, position);
    state.LastPosition = position;
    // Copies are taken and the state cleared before callbacks run, so a handler that calls back
    // into the canvas finds this pointer already up.
    const HandlerRef press = state.Press;
    const HandlerRef drag = state.Drag;
    const bool clickEligible = state.ClickEligible;
    const bool dragging = state.Dragging;
    state.Pressed = false;
    state.Dragging = false;
    state.ClickEligible = false;
    state.Press = {};
    state.Drag = {};

    if (IPointerHandler* pressed = press.Get()) {
        pressed->OnPointerUp(data);
    }
    // The raycast runs only now because OnPointerUp may have changed the hierarchy or destroyed
    // the handler. Comparing handlers, not graphics, lets the release land on a different graphic
    // of the same control.
    if (clickEligible && press.Get() != nullptr && FindHandler(Raycast(position), false).Get() == press.Get()) {
        press.Get()->OnPointerClick(data);
    }
    if (dragging) {
        if (IPointerHandler* dragged = drag.Get()) {
            dragged->OnEndDrag(data);
        }
    }
}

bool Canvas::IsPointerOverInteractive(Vector2 screenPosition) {
    Layout();
    return FindHandler(Raycast(ScreenToCanvas(screenPosition)), false).Get() != nullptr;
}

void Canvas::BuildDrawList(DrawList& list) {
    Layout();
    DrawNode(GetNode(), 1.0f, nullptr, list);
}

void Canvas::Describe(Fields<Canvas>& f) {
    f.Field("_referenceResolution", &Canvas::_referenceResolution);
    f.Field("_match", &Canvas::_match);
    f.Field("_dragThreshold", &Canvas::_dragThreshold);
}

} // namespace Engine
