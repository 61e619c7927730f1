/*
 * Checks that linked GL programs kept on disk are reused between contexts and that an unusable one
 * is replaced. The fixture points the disk cache at a private folder before the renderer attaches;
 * detaching and attaching again then stands in for a new run. The test draws one scene three
 * times, with programs freshly compiled, loaded from the cache, and rebuilt after every kept
 * binary is overwritten, and all three frames must match exactly.
 */
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/DiskCache.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"

namespace rendertest {
namespace {

using engine::DiskCache;
using engine::Vector3;
using engine::Vector4;
namespace fs = std::filesystem;

// Programs linked by an earlier run come back from the cache and draw the same frame; a kept binary
// the driver refuses is compiled from source again.
class ProgramCacheTest : public RenderTest {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("program-cache-test-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        // Has to come before the base SetUp, which attaches the renderer; by the time the test
        // body starts, its programs are expected in this folder.
        DiskCache::SetFolder(folder);
        RenderTest::SetUp();
    }
    void TearDown() override {
        // The renderer lets go first, while the cache folder still exists.
        RenderTest::TearDown();
        DiskCache::SetFolder({});
        fs::remove_all(folder);
    }
    // A lit, shadowed, textured scene, so most of the programs draw something.
    void BuildScene() {
        AddCamera(Vector3(0, 6, -8), Vector3(0, 0, 0), Vector4(0.1f, 0.1f, 0.2f, 1));
        AddMesh(engine::Primitives::Plane(20, 20),
                engine::Material::Lit(Vector4(1), engine::ProceduralTextures::SoftDot(16)), Vector3(0.0f))
            ->castShadows = false;
        AddMesh(engine::Primitives::Cube(), engine::Material::Lit(Vector4(0.8f, 0.3f, 0.2f, 1)), Vector3(0, 1, 0));
        engine::GameObject* sun = engine::GameObject::Create("Sun");
        sun->transform().SetEulerAngles(Vector3(60, 30, 0));
        sun->AddComponent<engine::Light>()->shadows = true;
    }
    std::vector<fs::path> Kept() const {
        std::vector<fs::path> files;
        // Iterating over a folder that does not exist would throw, so a missing one counts as
        // holding nothing.
        if (fs::exists(folder)) {
            for (const auto& e : fs::directory_iterator(folder)) {
                if (e.path().filename().string().rfind("program-", 0) == 0) files.push_back(e.path());
            }
        }
        return files;
    }
    void Reattach() {
        renderer->DetachContext();
        std::string error;
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(renderer->AttachContext(&error)) << error;
    }
    fs::path folder;
};

TEST_F(ProgramCacheTest, AKeptProgramDrawsTheSameFrameAndARefusedOneIsBuiltAgain) {
    if (Kept().empty()) GTEST_SKIP() << "this driver offers no program binaries";
    BuildScene();
    const engine::Bitmap compiled = Frame();
    const size_t kept = Kept().size();

    Reattach();
    EXPECT_EQ(Frame().Pixels(), compiled.Pixels());

    // Well-formed entries whose binary is nonsense: the driver refuses them.
    for (const fs::path& file : Kept()) {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::uint64_t keySize = 0;
        ASSERT_GT(raw.size(), 16u);
        // The key's length is a 64-bit number at byte 8 and the key itself starts at byte 16, so a
        // 40-byte key fills bytes 16 to 55. Storing under the same key replaces the entry and
        // keeps its header valid, so the refusal comes from the driver and not from the cache.
        std::memcpy(&keySize, raw.data() + 8, sizeof keySize);
        ASSERT_LE(16 + keySize, raw.size());
        const std::string key(raw.data() + 16, keySize);
        const std::vector<std::uint8_t> nonsense(64, 0x5a);
        ASSERT_TRUE(DiskCache::Store("program", key, nonsense));
    }
    Reattach();
    EXPECT_EQ(Frame().Pixels(), compiled.Pixels());
    // And they were kept anew.
    EXPECT_EQ(Kept().size(), kept);
    for (const fs::path& file : Kept()) EXPECT_GT(fs::file_size(file), 200u);
}

}  // namespace
}  // namespace rendertest
