#include "platform/host/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "platform/host/sdl/parts.h"

namespace {

using Font = Owned<TTF_Font, TTF_CloseFont>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

struct FaceStyle {
    const char* pattern;
    int pixelSize;
    int baseline;
};

// By FontFace. Liberation Sans has about the widths for which the dialogs are laid out.
constexpr std::array FACE_STYLES{
    FaceStyle{"Liberation Sans,Arial,sans\\-serif:scalable=true", 11, SANS_BASELINE},
    FaceStyle{"Liberation Sans,Arial,sans\\-serif:bold:scalable=true", 11, SANS_BASELINE},
    FaceStyle{"Liberation Mono,DejaVu Sans Mono,monospace:scalable=true", 13, FIXED_BASELINE},
};

struct Face {
    std::vector<Font> fonts;  // The face's own, then those opened for characters that it lacks.
    std::map<char32_t, Glyph> glyphs;
};

std::array<Face, FACE_STYLES.size()> g_Faces;

Pattern Match(const FaceStyle& style, char32_t character) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(style.pattern)));
    const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(nullptr, wanted.get(), &result));
}

// The system's nearest font that has the character; null when none has.
Font OpenFont(const FaceStyle& style, char32_t character) {
    const Pattern match = Match(style, character);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

    Font font(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), style.pixelSize, index));
    // A font of colour pictures comes in one large size, whatever is asked for.
    const bool usable = font && TTF_GlyphIsProvided32(font.get(), character) &&
                        TTF_FontHeight(font.get()) <= 2 * FIXED_CELL_HEIGHT;
    if (!usable) return nullptr;
    // The strongest hinting, which puts the stems of such small letters on whole pixels.
    TTF_SetFontHinting(font.get(), TTF_HINTING_MONO);
    return font;
}

TTF_Font* FontFor(Face& face, const FaceStyle& style, char32_t character) {
    for (const Font& font : face.fonts) {
        if (TTF_GlyphIsProvided32(font.get(), character)) return font.get();
    }
    if (Font font = OpenFont(style, character)) return face.fonts.emplace_back(std::move(font)).get();
    return face.fonts.front().get();
}

Glyph Draw(TTF_Font* font, int baseline, char32_t character) {
    Glyph glyph;
    int leftEdge = 0;
    int topEdge = 0;
    TTF_GlyphMetrics32(font, character, &leftEdge, nullptr, nullptr, &topEdge, &glyph.advance);
    // A shaded surface's palette runs from paper to ink, so its bytes are the coverage.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(TTF_RenderGlyph32_Shaded(font, character, {}, {}));
    if (!surface) return glyph;

    glyph.left = std::min(leftEdge, 0);
    glyph.top = baseline - std::max(topEdge, TTF_FontAscent(font));
    glyph.width = surface->w;
    glyph.height = surface->h;
    for (int row = 0; row < glyph.height; ++row) {
        const uint8_t* pixels = static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch;
        glyph.coverage.insert(glyph.coverage.end(), pixels, pixels + glyph.width);
    }
    return glyph;
}

}  // namespace

bool SdlFonts_Open() {
    if (TTF_Init() != 0) return false;
    for (size_t face = 0; face < g_Faces.size(); ++face) {
        Font font = OpenFont(FACE_STYLES[face], U'A');
        if (!font) return false;
        g_Faces[face].fonts.push_back(std::move(font));
    }
    return true;
}

void SdlFonts_Close() {
    g_Faces = {};
    if (TTF_WasInit()) TTF_Quit();
}

const Glyph& Host_Glyph(FontFace name, char32_t character) {
    Face& face = g_Faces[static_cast<size_t>(name)];
    const auto [entry, isNew] = face.glyphs.try_emplace(character);
    if (isNew) {
        const FaceStyle& style = FACE_STYLES[static_cast<size_t>(name)];
        entry->second = Draw(FontFor(face, style, character), style.baseline, character);
        if (name == FontFace::Fixed) entry->second.advance = FIXED_CELL_WIDTH;
    }
    return entry->second;
}
