#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Engine {

// Tells the parent's layout group how big this node wants to be. Sizes below zero are unset.
// With IgnoreLayout the parent's layout group neither places nor counts the node.
class LayoutElement : public Component {
public:
    static void Describe(Fields<LayoutElement>& f);

    static constexpr float Unset = -1.0f;

    float MinWidth() const { return _minWidth; }
    void SetMinWidth(float width) { _minWidth = width; }
    float MinHeight() const { return _minHeight; }
    void SetMinHeight(float height) { _minHeight = height; }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float width) { _preferredWidth = width; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float height) { _preferredHeight = height; }
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }

private:
    float _minWidth = Unset;
    float _minHeight = Unset;
    float _preferredWidth = Unset;
    float _preferredHeight = Unset;
    bool _ignoreLayout = false;
};

} // namespace Engine
