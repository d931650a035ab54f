#pragma once

#include <string>
#include <utility>

#include "engine/serialization/Forward.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ITextMeasurer.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

// A UTF-8 string drawn in its rect.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& f);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    // The name of a colour gradient preset laid over the text's colour; empty for none.
    const std::string& GradientPreset() const { return _gradientPreset; }
    void SetGradientPreset(std::string preset) { _gradientPreset = std::move(preset); }

    // The measurer used for the preferred size. It must outlive this text; nullptr goes back
    // to the default measurer.
    void SetMeasurer(const ITextMeasurer* measurer) { _measurer = measurer; }
    const ITextMeasurer& Measurer() const;

    // The measurer of every text not given one of its own: FixedAdvanceTextMeasurer::Shared()
    // until the application installs a font-backed one (nullptr goes back to that). It must
    // live as long as it is installed.
    static void SetDefaultMeasurer(const ITextMeasurer* measurer);
    static const ITextMeasurer& DefaultMeasurer();

    // The size the whole text needs at its font size.
    float PreferredWidth() const;
    float PreferredHeight() const;

private:
    std::string _text;
    std::string _gradientPreset;
    float _fontSize = 14.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    const ITextMeasurer* _measurer = nullptr;
};

} // namespace Engine
