/*
 * Enters the UI component types in a registry, so that they can be found there by type. The lookup
 * of RectTransform at the start makes a repeated call on the same registry harmless.
 */
#include "engine/ui/UiComponents.h"

#include "engine/serialization/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

void RegisterUiComponents(ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(ComponentTypeOf<RectTransform>()) != nullptr) {
        // A registry that already holds RectTransform gets none of the types below, so it must not
        // be registered separately beforehand.
        return;
    }
    // The check above looks for this type; if this line went, a second call would register the
    // whole list again.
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
}

} // namespace Engine
