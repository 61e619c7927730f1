/*
 * Loads a TrueType file and turns its metrics into em, so that layout can measure text without a
 * renderer. The constructor reads the file, checks its table directory, lets stb_truetype open it
 * and caches the advances of the first code points. If a step fails, the object stays usable with
 * the built-in font's metrics and holds no file data. Get keeps one regular and one bold face,
 * made on first use from paths that SetFontFiles can replace.
 */
#include "engine/ui/UiFont.h"

#include <cstdint>

#include <stb_truetype.h>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace engine {

// The font info points into the data vector, so those bytes must stay unchanged for as long as the
// face is read.
struct UiFont::Face {
    stbtt_fontinfo info{};
    float emScale = 0.0f;  // font units to em
};

namespace {
constexpr char32_t kCachedCodepoints = 0x250;

struct FontFiles {
    std::string regular = UiFont::DefaultPath(false);
    std::string bold = UiFont::DefaultPath(true);
    std::unique_ptr<UiFont> regularFace;
    std::unique_ptr<UiFont> boldFace;
};

FontFiles& Files() {
    static FontFiles files;
    return files;
}

// The caller makes sure that the bytes lie inside the data. The bytes 01 02 give 1 * 256 + 2 =
// 258.
std::uint32_t BigEndian(const std::vector<unsigned char>& d, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | d[at + static_cast<std::size_t>(i)];
    return v;
}

// The font reader trusts every offset in the file; a cut or damaged file must not get that far.
// True when the first font's table directory and every table it lists lie inside the data.
bool TablesInside(const std::vector<unsigned char>& d) {
    const std::size_t size = d.size();
    if (size < 12) return false;
    std::size_t font = 0;
    if (BigEndian(d, 0, 4) == 0x74746366u) {  // "ttcf": a collection; its first font
        if (size < 16) return false;
        font = BigEndian(d, 12, 4);
    }
    // The first test must come first: the sizes are unsigned, so size - font would wrap around for
    // an offset past the end.
    if (font > size || size - font < 12) return false;
    const std::size_t tables = BigEndian(d, font + 4, 2);
    // Divides instead of multiplying the count. A 1000-byte file with its font at 0 has room for
    // (1000 - 12) / 16 = 61 records.
    if ((size - font - 12) / 16 < tables) return false;
    for (std::size_t t = 0; t < tables; ++t) {
        const std::size_t record = font + 12 + t * 16;
        // 64 bits wide, so that the sum of two large 32-bit values cannot wrap and pass the test.
        // Table offsets count from the start of the file, in a collection too, so the font's
        // offset is not added.
        const std::uint64_t start = BigEndian(d, record + 8, 4);
        const std::uint64_t length = BigEndian(d, record + 12, 4);
        if (start + length > size) return false;
    }
    return true;
}
}  // namespace

std::string UiFont::DefaultPath(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// A face that failed to load fills its slot as well, so the file is not tried again, nor the error
// logged again, until SetFontFiles is called.
const UiFont& UiFont::Get(bool bold) {
    FontFiles& f = Files();
    std::unique_ptr<UiFont>& slot = bold ? f.boldFace : f.regularFace;
    if (!slot) slot = std::make_unique<UiFont>(bold ? f.bold : f.regular);
    return *slot;
}

// Destroys both faces: references from an earlier Get must not be used afterwards.
void UiFont::SetFontFiles(std::string regularPath, std::string boldPath) {
    FontFiles& f = Files();
    f.regular = std::move(regularPath);
    f.bold = std::move(boldPath);
    f.regularFace.reset();
    f.boldFace.reset();
}

UiFont::UiFont(std::string fontPath) : path(std::move(fontPath)), face(std::make_unique<Face>()) {
    std::string bytes;
    std::string why;
    if (!DataFile::Read(path, bytes, why)) {
        Log::Error("UI font '", path, "' cannot be read (", why, "); text uses the built-in font instead");
        return;
    }
    data.assign(bytes.begin(), bytes.end());
    const int offset = TablesInside(data) ? stbtt_GetFontOffsetForIndex(data.data(), 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&face->info, data.data(), offset)) {
        Log::Error("UI font '", path, "' is not a TrueType font; text uses the built-in font instead");
        data.clear();
        return;
    }
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &lineGap);
    // This is 1 / units per em: in a font with 2048 units, an advance of 1024 becomes 0.5 em.
    face->emScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
    ascentEm = static_cast<float>(ascent) * face->emScale;
    descentEm = static_cast<float>(descent) * face->emScale;
    lineHeightEm = static_cast<float>(ascent - descent + lineGap) * face->emScale;
    // The glyph atlas multiplies this height by the pixel size to bake, so it has to be positive.
    // The defaults are put back because the lines above have overwritten them.
    if (ascentEm - descentEm <= 0.0f) {
        Log::Error("UI font '", path, "' has no usable line metrics; text uses the built-in font instead");
        data.clear();
        ascentEm = 10.0f / 13.0f;
        descentEm = -3.0f / 13.0f;
        lineHeightEm = 1.0f;
        return;
    }
    loaded = true;
    asciiAdvance.resize(kCachedCodepoints);
    // A code point the font lacks gets the advance of its missing-glyph box.
    for (char32_t c = 0; c < kCachedCodepoints; ++c) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(c), &advance, &bearing);
        asciiAdvance[c] = static_cast<float>(advance) * face->emScale;
    }
}

UiFont::~UiFont() = default;

float UiFont::Advance(char32_t c) const {
    if (!loaded) return kFallbackAdvance;
    if (c < asciiAdvance.size()) return asciiAdvance[c];
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(c), &advance, &bearing);
    return static_cast<float>(advance) * face->emScale;
}

}  // namespace engine
