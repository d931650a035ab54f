/*
 * Gets the interface demo's scene ready to run and answers small questions around it. Loading
 * registers the component types before it reads the scene file, since the file names them. The
 * canvas and language helpers keep no state and can be called on their own.
 */
#include "uidemo/UiDemoScene.h"

#include <cctype>

#include "engine/scene/Screen.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/SceneFiles.h"
#include "engine/ui/Canvas.h"
#include "game/GameComponents.h"
#include "uidemo/DemoShop.h"
#include "uidemo/DemoWalker.h"

namespace UiDemo {

namespace {

// ParseLanguage finds a language only if it is listed here.
constexpr Zelt::Localization::Languages AllLanguages[] = {
    Zelt::Localization::Languages::English,    Zelt::Localization::Languages::German,
    Zelt::Localization::Languages::Portuguese, Zelt::Localization::Languages::Russian,
    Zelt::Localization::Languages::Spanish,    Zelt::Localization::Languages::Indonesian,
    Zelt::Localization::Languages::French,     Zelt::Localization::Languages::Polish,
    Zelt::Localization::Languages::Turkish,    Zelt::Localization::Languages::Italian,
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, so a char must pass through
        // unsigned char first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

void RegisterComponents(Engine::ComponentRegistry& registry) {
    Zelt::RegisterGameComponents(registry);
    // The walker's entry answers for the shop as well, because the two are registered together
    // here; a type added to this block is covered by the same check.
    if (!registry.Contains("DemoWalker")) {
        registry.Register<DemoWalker>();
        registry.Register<DemoShop>();
    }
}

void RegisterComponents() { RegisterComponents(Engine::ComponentRegistry::Shared()); }

void Load(Engine::Scene& scene, const std::string& path) {
    RegisterComponents();
    Engine::SceneFiles::Load(scene, path);
}

void FitCanvasesToScreen() {
    for (Engine::Canvas* canvas : Engine::Canvas::Enabled()) {
        canvas->SetScreenSize(static_cast<float>(Engine::Screen::Width()),
                              static_cast<float>(Engine::Screen::Height()));
    }
}

std::optional<Zelt::Localization::Languages> ParseLanguage(std::string_view name) {
    // The whole name has to match: "german" gives German, "ger" gives nothing.
    for (const Zelt::Localization::Languages language : AllLanguages) {
        if (SameIgnoringCase(name, Zelt::Localization::EnglishName(language))) {
            return language;
        }
    }
    return std::nullopt;
}

} // namespace UiDemo
