#include "engine/ui/Text.h"

#include "engine/ui/FixedAdvanceTextMeasurer.h"

namespace Engine {

namespace {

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

} // namespace Engine
