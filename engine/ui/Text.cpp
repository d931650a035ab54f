/*
 * Chooses the measurer for a text's preferred size: its own, else the installed default, else the
 * shared fixed-advance one. The choice is made anew on each call, so installing another default
 * takes effect at once for texts without their own.
 */
#include "engine/ui/Text.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/FixedAdvanceTextMeasurer.h"

namespace Engine {

namespace {

// Returns a reference to the pointer itself, so SetDefaultMeasurer can assign through it. All
// texts share this one pointer.
const ITextMeasurer*& InstalledDefault() {
    static const ITextMeasurer* measurer = nullptr;
    return measurer;
}

} // namespace

const ITextMeasurer& Text::Measurer() const { return _measurer != nullptr ? *_measurer : DefaultMeasurer(); }

void Text::SetDefaultMeasurer(const ITextMeasurer* measurer) { InstalledDefault() = measurer; }

const ITextMeasurer& Text::DefaultMeasurer() {
    const ITextMeasurer* installed = InstalledDefault();
    return installed != nullptr ? *installed : FixedAdvanceTextMeasurer::Shared();
}

float Text::PreferredWidth() const { return Measurer().Measure(_text, _fontSize).x; }

float Text::PreferredHeight() const { return Measurer().Measure(_text, _fontSize).y; }

void Text::Describe(Fields<Text>& f) {
    f.Include<Graphic>();
    f.Field("_text", &Text::_text);
    f.Field("_fontSize", &Text::_fontSize);
    f.Field("_alignment", &Text::_alignment);
    f.Field("_gradientPreset", &Text::_gradientPreset);
}

} // namespace Engine
