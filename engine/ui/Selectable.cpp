/*
 * Works out whether a control reacts, from its own flag and the canvas groups met on the way up to
 * the root.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    if (!_interactable) {
        return false;
    }
    // The control's own node counts too. One enabled group that refuses is enough; a nearer group
    // that allows cannot overrule it.
    for (const Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
        const CanvasGroup* group = node->GetComponent<CanvasGroup>();
        if (group != nullptr && group->IsEnabled() && !group->Interactable()) {
            return false;
        }
    }
    return true;
}

void Selectable::Describe(Fields<Selectable>& f) { f.Field("_interactable", &Selectable::_interactable); }

} // namespace Engine
