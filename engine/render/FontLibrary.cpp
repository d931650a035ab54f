/*
 * Turns single lines of UTF-8 text into coverage bitmaps and caches them by pixel size and text. A
 * request goes through Line, which looks in the cache, evicts old runs when it is full, and
 * renders with SDL_ttf or, when no font can be opened, with the built-in pixel font. Load runs
 * once from the constructor and decides which of the two is used; fonts are then opened per size
 * on demand. Line hands out references into the cache, so they last until that run is evicted or
 * ClearRuns is called.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/detail/TinyFont.h"

namespace Engine {

namespace {

// Decodes one code point at `index` and moves past it. Broken sequences give U+FFFD and move
// one byte, so that every byte is looked at once and the loop always ends.
char32_t NextCodePoint(std::string_view utf8, std::size_t& index) {
    // The index must be below the size of the text. For the bytes C3 A9, the lead leaves 3 and the
    // second byte adds 0x29: (3 << 6) | 0x29 is 0xE9, the letter é.
    const auto lead = static_cast<unsigned char>(utf8[index]);
    std::size_t length = 1;
    char32_t value = lead;
    if (lead >= 0xF0u && lead < 0xF8u) {
        length = 4;
        value = lead & 0x07u;
    } else if (lead >= 0xE0u) {
        length = 3;
        value = lead & 0x0Fu;
    } else if (lead >= 0xC0u) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0x80u) {
        // A continuation byte without a lead before it.
        ++index;
        return U'\uFFFD';
    }
    // Leads from 0xF8 up fell into the three-byte branch above and are sorted out here, together
    // with sequences cut off by the end of the text.
    if (lead >= 0xF8u || index + length > utf8.size()) {
        ++index;
        return U'\uFFFD';
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[index + i]);
        if ((next & 0xC0u) != 0x80u) {
            ++index;
            return U'\uFFFD';
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    index += length;
    return value;
}

// The pixel font's stand-in glyph for a code point: itself for the ASCII it knows, '?' otherwise.
char TinyCharacter(char32_t codePoint) { return codePoint < 0x80 ? static_cast<char>(codePoint) : '?'; }

bool TinyFontKnows(char32_t codePoint) {
    const char c = TinyCharacter(codePoint);
    // Compares addresses, not pixels: a character that shares the glyph object of '?' counts as
    // unknown, unless it is '?' itself.
    return codePoint < 0x80 && (c == '?' || &TinyFont::Glyph(c) != &TinyFont::Glyph('?'));
}

// The pixel font grows in whole steps: each of its pixels becomes a square of this many.
int TinyScale(int pixelSize) { return std::max(1, pixelSize / 6); }

// The stored key owns its text, as the caller's view may not outlive the call.
struct RunKey {
    int PixelSize;
    std::string Text;
};

struct RunKeyView {
    int PixelSize;
    std::string_view Text;
};

// Orders by size, then text, and compares stored keys with views so that looking a line up
// copies nothing.
struct RunKeyLess {
    using is_transparent = void;
    // One ordering serves the three overloads below. If they disagreed, a lookup by view could
    // miss a stored key.
    static bool Less(int leftSize, std::string_view left, int rightSize, std::string_view right) {
        return leftSize != rightSize ? leftSize < rightSize : left < right;
    }
    bool operator()(const RunKey& a, const RunKey& b) const { return Less(a.PixelSize, a.Text, b.PixelSize, b.Text); }
    bool operator()(const RunKey& a, const RunKeyView& b) const {
        return Less(a.PixelSize, a.Text, b.PixelSize, b.Text);
    }
    bool operator()(const RunKeyView& a, const RunKey& b) const {
        return Less(a.PixelSize, a.Text, b.PixelSize, b.Text);
    }
};

} // namespace

struct FontLibrary::Impl {
    struct SizedFont {
        int PixelSize = 0;
        TTF_Font* Font = nullptr;
        // The stream that Font reads from; the destructor closes it, because the font is opened
        // without taking it over.
        SDL_RWops* Source = nullptr;
    };
    struct CachedRun {
        TextRun Run;
        // Value of UseCounter at the latest request; a larger one means more recent.
        std::uint64_t LastUse = 0;
    };

    std::string Path;
    // The file's bytes, read once; every size opens its font over this memory.
    std::vector<unsigned char> FileData;
    // Kept apart from Loaded: the library may have started although the font file turned out
    // unusable, and it must be shut down in that case too.
    bool TtfStarted = false;
    bool Loaded = false;
    std::vector<SizedFont> Fonts;
    std::map<RunKey, CachedRun, RunKeyLess> Runs;
    std::uint64_t UseCounter = 0;
    TextRun Empty;
    // Reused buffers, so that rendering and evicting do not need a fresh allocation each time.
    std::string Scratch;
    std::vector<std::uint64_t> Stamps;

    // The order matters: a font goes before the stream it reads from, and the library stops after
    // its fonts are closed. FileData is a member and so is released after this body has run.
    ~Impl() {
        for (SizedFont& sized : Fonts) {
            if (sized.Font != nullptr) {
                TTF_CloseFont(sized.Font);
            }
            SDL_RWclose(sized.Source);
        }
        if (TtfStarted) {
            TTF_Quit();
        }
    }

    void Load() {
        std::ifstream file(Path, std::ios::binary);
        if (file) {
            FileData.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        if (!file || FileData.empty()) {
            Log::Error("Cannot read the font file '" + Path + "'; text is drawn with the built-in pixel font.");
            return;
        }
        if (TTF_Init() != 0) {
            Log::Error("Cannot start the font library for '" + Path + "': " + TTF_GetError() +
                       "; text is drawn with the built-in pixel font.");
            return;
        }
        TtfStarted = true;
        // Has to be set before the trial below, since FontAt answers nullptr while it is false.
        Loaded = true;
        // Opening one size checks that the file is a font at all.
        if (FontAt(16) == nullptr) {
            Loaded = false;
            Log::Error("Cannot open the font file '" + Path + "': " + TTF_GetError() +
                       "; text is drawn with the built-in pixel font.");
        }
    }

    // The font at that size, opened on first use; nullptr without a font.
    TTF_Font* FontAt(int pixelSize) {
        if (!Loaded) {
            return nullptr;
        }
        for (const SizedFont& sized : Fonts) {
            if (sized.PixelSize == pixelSize) {
                return sized.Font;
            }
        }
        SizedFont sized;
        sized.PixelSize = pixelSize;
        // The stream reads FileData in place, so those bytes must not move or change while a font
        // is open.
        sized.Source = SDL_RWFromConstMem(FileData.data(), static_cast<int>(FileData.size()));
        if (sized.Source == nullptr) {
            return nullptr;
        }
        // The 0 keeps SDL_ttf from closing the stream along with the font.
        sized.Font = TTF_OpenFontRW(sized.Source, 0, pixelSize);
        if (sized.Font != nullptr) {
            TTF_SetFontHinting(sized.Font, TTF_HINTING_NORMAL);
            TTF_SetFontKerning(sized.Font, 1);
        }
        // A size that failed to open is stored as well, with a null font, so that later requests
        // return at once instead of trying again.
        Fonts.push_back(sized);
        return sized.Font;
    }

    int LineHeight(int pixelSize) {
        if (pixelSize <= 0) {
            return 0;
        }
        if (TTF_Font* font = FontAt(pixelSize)) {
            return TTF_FontHeight(font);
        }
        // Seven font pixels high: at size 12 the scale is 2 and the height 14. Spacing below uses
        // eight, which leaves one font pixel between lines.
        return 7 * TinyScale(pixelSize);
    }

    int LineSpacing(int pixelSize) {
        if (pixelSize <= 0) {
            return 0;
        }
        if (TTF_Font* font = FontAt(pixelSize)) {
            // At least 1, so that successive lines move down whatever the font reports.
            return std::max(TTF_FontLineSkip(font), 1);
        }
        return 8 * TinyScale(pixelSize);
    }

    void RenderTrueType(TTF_Font* font, std::string_view utf8, int pixelSize, TextRun& run) {
        // SDL_ttf wants a null-terminated string, which a view does not promise.
        Scratch.assign(utf8);
        // Drawn in white, as only the alpha is kept; the run stores coverage without a colour.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, Scratch.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface == nullptr) {
            // Text of zero width (only characters without advance) renders as nothing.
            return;
        }
        run.Width = surface->w;
        // Takes the line height rather than the surface's, so that runs of one size are equally
        // tall. Extra surface rows are cut off and missing ones stay at 0.
        run.Height = LineHeight(pixelSize);
        run.Coverage.assign(static_cast<std::size_t>(run.Width) * static_cast<std::size_t>(run.Height), 0);
        SDL_LockSurface(surface);
        const int rows = std::min(run.Height, surface->h);
        const int bytes = surface->format->BytesPerPixel;
        for (int y = 0; y < rows; ++y) {
            const auto* row =
                static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
            for (int x = 0; x < run.Width; ++x) {
                // Starts at zero because the copy fills just as many bytes as the surface format
                // has per pixel.
                Uint32 pixel = 0;
                SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * bytes, static_cast<std::size_t>(bytes));
                Uint8 r = 0;
                Uint8 g = 0;
                Uint8 b = 0;
                Uint8 a = 0;
                SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
                run.Coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(run.Width) +
                             static_cast<std::size_t>(x)] = a;
            }
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
    }

    void RenderTiny(std::string_view utf8, int pixelSize, TextRun& run) {
        const int scale = TinyScale(pixelSize);
        const int advance = (TinyFont::GlyphWidth + 1) * scale;
        int glyphs = 0;
        // A first pass to size the buffer. It steps with the same decoder as the drawing loop, so
        // both agree on the number of glyphs even for broken text and no write lands outside.
        for (std::size_t i = 0; i < utf8.size(); NextCodePoint(utf8, i)) {
            ++glyphs;
        }
        if (glyphs == 0) {
            return;
        }
        // The advance includes a gap of one font pixel; the one after the last glyph is taken off.
        run.Width = glyphs * advance - scale;
        run.Height = LineHeight(pixelSize);
        run.Coverage.assign(static_cast<std::size_t>(run.Width) * static_cast<std::size_t>(run.Height), 0);
        int left = 0;
        for (std::size_t i = 0; i < utf8.size(); left += advance) {
            const auto& glyph = TinyFont::Glyph(TinyCharacter(NextCodePoint(utf8, i)));
            for (int row = 0; row < TinyFont::GlyphHeight; ++row) {
                for (int column = 0; column < TinyFont::GlyphWidth; ++column) {
                    // The highest of three bits is the leftmost column: the mask is 4, 2, then 1.
                    if ((glyph[static_cast<std::size_t>(row)] & (4 >> column)) == 0) {
                        continue;
                    }
                    // One pixel of margin above, as the line height has one above and below.
                    for (int sy = 0; sy < scale; ++sy) {
                        const int y = (row + 1) * scale + sy;
                        for (int sx = 0; sx < scale; ++sx) {
                            const int x = left + column * scale + sx;
                            run.Coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(run.Width) +
                                         static_cast<std::size_t>(x)] = 255;
                        }
                    }
                }
            }
        }
    }

    // Drops the least recently used half of the runs.
    void Evict() {
        // Needs at least one cached run, since the middle stamp is read below; Line calls this
        // when the cache is full.
        Stamps.clear();
        for (const auto& [key, cached] : Runs) {
            Stamps.push_back(cached.LastUse);
        }
        const auto middle = Stamps.begin() + static_cast<std::ptrdiff_t>(Stamps.size() / 2);
        // Finds the median without a full sort. Stamps 3, 8, 5, 9 give the threshold 8, so the
        // runs with 3 and 5 go. Stamps do not repeat, as the counter rises with each use.
        std::nth_element(Stamps.begin(), middle, Stamps.end());
        const std::uint64_t threshold = *middle;
        for (auto it = Runs.begin(); it != Runs.end();) {
            it = it->second.LastUse < threshold ? Runs.erase(it) : std::next(it);
        }
    }

    const TextRun& Line(std::string_view utf8, int pixelSize) {
        // Clamped before the lookup, so that oversized requests share one cache entry.
        pixelSize = std::min(pixelSize, MaxPixelSize);
        if (utf8.empty() || pixelSize <= 0) {
            return Empty;
        }
        const auto found = Runs.find(RunKeyView{pixelSize, utf8});
        if (found != Runs.end()) {
            found->second.LastUse = ++UseCounter;
            return found->second.Run;
        }
        // Makes room before the new run goes in, so the run about to be returned cannot be evicted
        // by its own request.
        if (Runs.size() >= RunCapacity) {
            Evict();
        }
        CachedRun cached;
        cached.LastUse = ++UseCounter;
        if (TTF_Font* font = FontAt(pixelSize)) {
            RenderTrueType(font, utf8, pixelSize, cached.Run);
        } else {
            RenderTiny(utf8, pixelSize, cached.Run);
        }
        // Reached after a failed lookup, so this inserts. Map nodes do not move, which keeps the
        // returned reference valid while other runs come and go.
        auto inserted = Runs.emplace(RunKey{pixelSize, std::string(utf8)}, std::move(cached));
        return inserted.first->second.Run;
    }
};

FontLibrary::FontLibrary(std::string fontPath) : _impl(std::make_unique<Impl>()) {
    _impl->Path = std::move(fontPath);
    _impl->Load();
}

FontLibrary::~FontLibrary() = default;

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

int FontLibrary::PixelSize(float fontSize, float scaleFactor) {
    const float pixels = fontSize * scaleFactor;
    // Sizes that would round to 0, negative ones and NaN end here; callers treat 0 as nothing to
    // draw. A font size of 14 at a scale of 1.5 gives 21.
    if (!(pixels >= 0.5f)) {
        return 0;
    }
    // Tested before rounding, as a huge value would not fit the integer.
    if (pixels >= static_cast<float>(MaxPixelSize)) {
        return MaxPixelSize;
    }
    return static_cast<int>(std::lround(pixels));
}

const std::string& FontLibrary::FontPath() const { return _impl->Path; }

bool FontLibrary::HasFont() const { return _impl->Loaded; }

// The limit is applied here and in LineSpacing because the inner methods do not apply it, and the
// result must match the runs that Line makes.
int FontLibrary::LineHeight(int pixelSize) { return _impl->LineHeight(std::min(pixelSize, MaxPixelSize)); }

int FontLibrary::LineSpacing(int pixelSize) { return _impl->LineSpacing(std::min(pixelSize, MaxPixelSize)); }

const TextRun& FontLibrary::Line(std::string_view utf8, int pixelSize) { return _impl->Line(utf8, pixelSize); }

Vector2Int FontLibrary::Measure(std::string_view utf8, int pixelSize) {
    if (utf8.empty() || pixelSize <= 0) {
        return {};
    }
    int widest = 0;
    int lines = 1;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = utf8.find('\n', start);
        // Measuring renders the line and leaves it in the cache, ready for drawing. The width is
        // copied out at once, as the next call may evict the run. On the last line the length is
        // oversized and substr cuts it to the end.
        widest = std::max(widest, Line(utf8.substr(start, end - start), pixelSize).Width);
        if (end == std::string_view::npos) {
            break;
        }
        ++lines;
        start = end + 1;
    }
    // The last line counts with its height, those before it with their spacing. A trailing newline
    // adds an empty line: "a\n" measures one spacing plus one height.
    return {widest, (lines - 1) * LineSpacing(pixelSize) + LineHeight(pixelSize)};
}

bool FontLibrary::HasGlyphs(std::string_view utf8) {
    // Size 16 is already open from the trial in Load; which glyphs exist does not depend on the
    // size.
    TTF_Font* font = _impl->FontAt(16);
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t codePoint = NextCodePoint(utf8, i);
        const bool known = font != nullptr ? TTF_GlyphIsProvided32(font, codePoint) != 0 : TinyFontKnows(codePoint);
        if (!known) {
            return false;
        }
    }
    return true;
}

std::size_t FontLibrary::CachedRuns() const { return _impl->Runs.size(); }

// Ends the life of the runs handed out by Line, apart from the shared empty one. Opened fonts
// stay.
void FontLibrary::ClearRuns() { _impl->Runs.clear(); }

} // namespace Engine
