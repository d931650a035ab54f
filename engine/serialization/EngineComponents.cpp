/*
 * Ties names in files to members of the engine's component classes and enters the component types
 * in a registry. Each Describe hands its Fields object pairs of a string and a member pointer, and
 * a class built on another takes over that class's pairs through Include. The codec finds fields
 * by those strings, so they are a file format of their own and need not follow when a member is
 * renamed. RegisterEngineComponents lists the types a component can be looked up as; Graphic,
 * Selectable and the two layout bases have a Describe but no Register call there, since they serve
 * through Include.
 */
#include "engine/serialization/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

// The designer-set fields of the engine's components, all in one place: this file is the
// vocabulary of the engine's part of a scene file. Fields that follow from others or from the
// running game (a canvas' screen size, a button's listeners) are not described.
namespace Engine {

// Being a static member lets Describe name private fields such as &Camera::_near, which a free
// function could not do. Adding a designer-set field takes one more line here. Changing one of the
// strings makes values stored under the old string unknown fields, because the lookup is by name
// alone.
void Camera::Describe(Fields<Camera>& f) {
    f.Field("_projection", &Camera::_projection);
    f.Field("_fieldOfView", &Camera::_fieldOfView);
    f.Field("_orthographicSize", &Camera::_orthographicSize);
    f.Field("_near", &Camera::_near);
    f.Field("_far", &Camera::_far);
    f.Field("_background", &Camera::_background);
}

void ShapeRenderer::Describe(Fields<ShapeRenderer>& f) {
    f.Field("_shape", &ShapeRenderer::_shape);
    f.Field("_color", &ShapeRenderer::_color);
}

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
    f.Field("_sprite", &SpriteRenderer::_sprite);
    f.Field("_color", &SpriteRenderer::_color);
    // _floats: Described once record fields exist.
}

void RectTransform::Describe(Fields<RectTransform>& f) {
    f.Field("_anchorMin", &RectTransform::_anchorMin);
    f.Field("_anchorMax", &RectTransform::_anchorMax);
    f.Field("_pivot", &RectTransform::_pivot);
    f.Field("_anchoredPosition", &RectTransform::_anchoredPosition);
    f.Field("_sizeDelta", &RectTransform::_sizeDelta);
}

void Canvas::Describe(Fields<Canvas>& f) {
    f.Field("_referenceResolution", &Canvas::_referenceResolution);
    f.Field("_match", &Canvas::_match);
    f.Field("_dragThreshold", &Canvas::_dragThreshold);
}

// A field name has to be unique only within one component. FieldAccess looks it up in the entry of
// the component's own type, so this _interactable and the one of Selectable do not meet.
void CanvasGroup::Describe(Fields<CanvasGroup>& f) {
    f.Field("_alpha", &CanvasGroup::_alpha);
    f.Field("_interactable", &CanvasGroup::_interactable);
    f.Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

// Shared by Image and Text. A pair added here shows up in both of them, and neither may describe a
// second _color or _raycastTarget of its own.
void Graphic::Describe(Fields<Graphic>& f) {
    f.Field("_color", &Graphic::_color);
    f.Field("_raycastTarget", &Graphic::_raycastTarget);
}

void Image::Describe(Fields<Image>& f) {
    // Without this line an Image would accept its sprite and fill settings but refuse _color as an
    // unknown field, because C++ inheritance alone adds nothing to the description.
    f.Include<Graphic>();
    f.Field("_sprite", &Image::_sprite);
    f.Field("_type", &Image::_type);
    f.Field("_fillMethod", &Image::_fillMethod);
    f.Field("_fillOrigin", &Image::_fillOrigin);
    f.Field("_fillAmount", &Image::_fillAmount);
    f.Field("_fillClockwise", &Image::_fillClockwise);
}

void Text::Describe(Fields<Text>& f) {
    f.Include<Graphic>();
    f.Field("_text", &Text::_text);
    f.Field("_fontSize", &Text::_fontSize);
    f.Field("_alignment", &Text::_alignment);
    f.Field("_gradientPreset", &Text::_gradientPreset);
}

void RectMask::Describe(Fields<RectMask>&) {
    // _padding: Described once record fields exist.
}

void Selectable::Describe(Fields<Selectable>& f) { f.Field("_interactable", &Selectable::_interactable); }

// A button has no stored fields beyond those of Selectable, so its whole description is the
// included one.
void Button::Describe(Fields<Button>& f) { f.Include<Selectable>(); }

void Slider::Describe(Fields<Slider>& f) {
    f.Include<Selectable>();
    // The codec checks each field by itself. It does not compare _value with _minValue and
    // _maxValue, nor does it round _value when _wholeNumbers is set.
    f.Field("_minValue", &Slider::_minValue);
    f.Field("_maxValue", &Slider::_maxValue);
    f.Field("_wholeNumbers", &Slider::_wholeNumbers);
    f.Field("_value", &Slider::_value);
}

void ScrollView::Describe(Fields<ScrollView>& f) {
    f.Field("_content", &ScrollView::_content);
    f.Field("_viewport", &ScrollView::_viewport);
    f.Field("_horizontal", &ScrollView::_horizontal);
    f.Field("_vertical", &ScrollView::_vertical);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& f) {
    // _padding: Described once record fields exist.
    f.Field("_childAlignment", &LayoutGroup::_childAlignment);
}

// The middle step of a chain: HorizontalLayoutGroup and VerticalLayoutGroup include this list,
// which in turn includes LayoutGroup, so both reach _childAlignment through two Includes.
void HorizontalOrVerticalLayoutGroup::Describe(Fields<HorizontalOrVerticalLayoutGroup>& f) {
    f.Include<LayoutGroup>();
    f.Field("_spacing", &HorizontalOrVerticalLayoutGroup::_spacing);
    f.Field("_childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth);
    f.Field("_childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight);
    f.Field("_childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth);
    f.Field("_childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight);
}

void HorizontalLayoutGroup::Describe(Fields<HorizontalLayoutGroup>& f) {
    f.Include<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Describe(Fields<VerticalLayoutGroup>& f) { f.Include<HorizontalOrVerticalLayoutGroup>(); }

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& f) {
    // The grid includes LayoutGroup directly, not the horizontal-or-vertical list, and so can
    // describe a _spacing of its own without the name appearing twice.
    f.Include<LayoutGroup>();
    f.Field("_cellSize", &GridLayoutGroup::_cellSize);
    f.Field("_spacing", &GridLayoutGroup::_spacing);
    f.Field("_constraint", &GridLayoutGroup::_constraint);
    f.Field("_constraintCount", &GridLayoutGroup::_constraintCount);
}

void LayoutElement::Describe(Fields<LayoutElement>& f) {
    f.Field("_minWidth", &LayoutElement::_minWidth);
    f.Field("_minHeight", &LayoutElement::_minHeight);
    f.Field("_preferredWidth", &LayoutElement::_preferredWidth);
    f.Field("_preferredHeight", &LayoutElement::_preferredHeight);
    f.Field("_ignoreLayout", &LayoutElement::_ignoreLayout);
}

void Animator::Describe(Fields<Animator>& f) {
    f.Field("_parameters", &Animator::_parameters);
    f.Field("_walkStepRate", &Animator::_walkStepRate);
    f.Field("_walkBounce", &Animator::_walkBounce);
    f.Field("_walkSway", &Animator::_walkSway);
    f.Field("_runStepRate", &Animator::_runStepRate);
    f.Field("_runBounce", &Animator::_runBounce);
    f.Field("_runLean", &Animator::_runLean);
    f.Field("_blendTime", &Animator::_blendTime);
}

void RegisterEngineComponents(ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(ComponentTypeOf<Camera>()) != nullptr) {
        // This works only while Camera is registered below. If its line were dropped, the test
        // would never succeed and a second call would register every type again. It also means
        // that a registry which already holds Camera from elsewhere gets none of the other types
        // from this call.
        return;
    }
    registry.Register<Camera>();
    registry.Register<ShapeRenderer>();
    registry.Register<SpriteRenderer>();
    registry.Register<RectTransform>();
    registry.Register<Canvas>();
    registry.Register<CanvasGroup>();
    registry.Register<Image>();
    registry.Register<Text>();
    registry.Register<RectMask>();
    registry.Register<Button>();
    registry.Register<Slider>();
    registry.Register<ScrollView>();
    registry.Register<HorizontalLayoutGroup>();
    registry.Register<VerticalLayoutGroup>();
    registry.Register<GridLayoutGroup>();
    registry.Register<LayoutElement>();
    registry.Register<EventSystem>();
    // Navigation and physics add their own types to the same registry. They run behind the Camera
    // test as well, so a repeated call does not reach them.
    RegisterNavigationComponents(registry);
    RegisterPhysicsComponents(registry);
    // Animation controllers.
    registry.Register<Animator>();
}

} // namespace Engine
