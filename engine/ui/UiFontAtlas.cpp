#include "engine/ui/UiFontAtlas.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/ui/UiFont.h"

namespace engine {

namespace {
// Latin-1 and Latin Extended-A cover the team and player names; a few punctuation marks.
const ImWchar kGlyphRanges[] = {0x0020, 0x017F, 0x2013, 0x2014, 0x2018, 0x201E, 0x2022,
                                0x2022, 0x2026, 0x2026, 0x20AC, 0x20AC, 0};
constexpr float kMinEmPixels = 4.0f;
constexpr float kMaxEmPixels = 200.0f;
constexpr float kDefaultEmPixels = 16.0f;
// The built-in font is a bitmap font 13 pixels high.
constexpr float kBuiltInPixels = 13.0f;
}  // namespace

UiFontAtlas::UiFontAtlas() : atlas(std::make_unique<ImFontAtlas>()) {
    Bake({MakeKey(false, kDefaultEmPixels)});
}

UiFontAtlas::~UiFontAtlas() = default;

UiFontAtlas::Key UiFontAtlas::MakeKey(bool bold, float emPixels) {
    emPixels = std::clamp(emPixels, kMinEmPixels, kMaxEmPixels);
    return Key{bold, static_cast<int>(std::lround(emPixels * 4.0f))};
}

const UiFontAtlas::Face& UiFontAtlas::FaceFor(bool bold, float emPixels) {
    const Key key = MakeKey(bold, emPixels);
    size_t best = 0;
    int bestDistance = INT32_MAX;
    for (size_t i = 0; i < faces.size(); ++i) {
        const int d =
            std::abs(faceKeys[i].quarterPixels - key.quarterPixels) + (faceKeys[i].bold == bold ? 0 : 100000);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    if (!builtIn && bestDistance != 0 && std::find(missing.begin(), missing.end(), key) == missing.end())
        missing.push_back(key);
    lastUse[best] = updates;
    return faces[best];
}

bool UiFontAtlas::Update() {
    ++updates;
    if (missing.empty()) return false;
    // After a rebake that dropped sizes in use, wait a while; meanwhile the sizes that do not fit
    // are drawn from the nearest baked face.
    if (overflowed && updates - lastBake < kFullRebakeInterval) return false;
    // Keep what was drawn lately, newest first, and add the missing sizes.
    std::vector<size_t> order(faces.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return lastUse[a] > lastUse[b]; });
    std::vector<Key> keys = missing;
    overflowed = static_cast<int>(keys.size()) > kMaxFaces;
    for (size_t i : order) {
        if (lastUse[i] < updates - 600) continue;
        if (static_cast<int>(keys.size()) >= kMaxFaces) {
            overflowed = true;
            break;
        }
        keys.push_back(faceKeys[i]);
    }
    if (overflowed) keys.resize(std::min<size_t>(keys.size(), kMaxFaces));
    missing.clear();
    Bake(keys);
    return true;
}

void UiFontAtlas::Bake(const std::vector<Key>& keys) {
    atlas->Clear();
    faces.clear();
    faceKeys.clear();
    builtIn = !UiFont::Get(false).IsLoaded() || !UiFont::Get(true).IsLoaded();
    if (builtIn) {
        // One built-in face stands in for every size.
        ImFontConfig cfg;
        cfg.SizePixels = kBuiltInPixels;
        ImFont* f = atlas->AddFontDefault(&cfg);
        faces.push_back(Face{f, kBuiltInPixels, false});
        faceKeys.push_back(MakeKey(false, kBuiltInPixels));
        faces.push_back(Face{f, kBuiltInPixels, true});
        faceKeys.push_back(MakeKey(true, kBuiltInPixels));
    } else {
        for (const Key& k : keys) {
            const UiFont& font = UiFont::Get(k.bold);
            const float em = static_cast<float>(k.quarterPixels) / 4.0f;
            ImFontConfig cfg;
            // Marked as the atlas's own so that it takes no copy of the file for each face (two
            // dozen faces, 700 KB each); handed back below, before the atlas would free it.
            cfg.FontDataOwnedByAtlas = true;
            // Baked at the exact size and drawn on whole pixels: no oversampling needed.
            cfg.OversampleH = 1;
            cfg.OversampleV = 1;
            cfg.PixelSnapH = true;
            auto* data = const_cast<unsigned char*>(font.Data().data());
            ImFont* f = atlas->AddFontFromMemoryTTF(data, static_cast<int>(font.Data().size()),
                                                    em * font.bakeHeightPerEm(), &cfg, kGlyphRanges);
            faces.push_back(Face{f, em, k.bold});
            faceKeys.push_back(k);
        }
    }
    if (!atlas->Build()) {
        // Glyphs that are missing draw as nothing; the layout does not depend on the atlas.
        Log::Error("UI font atlas could not be built (", faces.size(), " faces); text may not show");
    }
    // The font files are UiFont's (the built-in one the atlas's); the glyphs are baked, and the
    // next bake adds the faces again.
    if (!builtIn) {
        for (ImFontConfig& config : atlas->ConfigData) config.FontDataOwnedByAtlas = false;
    }
    atlas->ClearInputData();
    lastUse.assign(faces.size(), updates);
    lastBake = updates;
    ++generation;
}

}  // namespace engine
