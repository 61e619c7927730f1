#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine {

// The glyph atlas the UI draws text from: the UI faces baked at exactly the pixel sizes on screen
// (font size x canvas scale), so text is never a stretched bitmap. Sizes asked for that are not
// baked yet are drawn from the nearest baked size for that frame and baked by the next Update.
// Works without a GL context; the renderer uploads the texture when Generation() changes.
class UiFontAtlas {
public:
    struct Face {
        ImFont* font = nullptr;
        float emPixels = 0.0f;  // em size this face was baked at
        bool bold = false;
    };

    UiFontAtlas();
    ~UiFontAtlas();
    UiFontAtlas(const UiFontAtlas&) = delete;
    UiFontAtlas& operator=(const UiFontAtlas&) = delete;

    // The baked face closest to an em size in pixels; notes the size for the next Update.
    const Face& FaceFor(bool bold, float emPixels);
    // Bakes the sizes asked for since the last call when any is missing. True when the atlas changed.
    bool Update();

    ImFontAtlas& Atlas() { return *atlas; }
    int Generation() const { return generation; }
    int FaceCount() const { return static_cast<int>(faces.size()); }
    bool UsesBuiltInFont() const { return builtIn; }
    // Faces kept at most; beyond this the least recently asked sizes are dropped at a rebuild.
    static constexpr int kMaxFaces = 24;
    // An atlas that had to drop sizes still in use is rebaked at most this often (in calls to Update):
    // with more sizes on screen than it holds, every rebake would drop sizes the next frame asks for
    // again, and it would be rebaked every frame.
    static constexpr int kFullRebakeInterval = 120;

private:
    struct Key {
        bool bold;
        int quarterPixels;
        bool operator==(const Key&) const = default;
    };
    static Key MakeKey(bool bold, float emPixels);
    void Bake(const std::vector<Key>& keys);

    std::unique_ptr<ImFontAtlas> atlas;
    std::vector<Face> faces;
    std::vector<Key> faceKeys;
    std::vector<std::int64_t> lastUse;  // per face, in calls to Update
    std::vector<Key> missing;
    std::int64_t updates = 0;
    std::int64_t lastBake = 0;  // in calls to Update
    bool overflowed = false;    // the last rebake dropped sizes asked for lately
    int generation = 0;
    bool builtIn = false;  // font files missing: one built-in face for every size
};

}  // namespace engine
