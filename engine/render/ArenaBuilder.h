#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

class Camera;
class Transform;
class CrowdRenderer;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class Texture;
struct CrowdMember;

// Builds the scenery of a floodlit arena in code: the ground, terraces, floodlight towers and the
// crowd on the terraces, in the shapes a software rasteriser draws cheaply. The caller says where
// they go, how big they are and what colour. Every mesh it places gets the flags below and is
// counted; change the flags between calls for pieces that differ.
class ArenaBuilder {
public:
    bool isStatic = true;  // scenery never moves, so the renderer batches it
    bool castShadows = false;
    bool receiveShadows = false;
    int meshes = 0;  // renderers placed so far
    Transform* parent = nullptr;  // where placed pieces hang; the scene's root when null

    // A new object at `position` drawing `mesh`.
    MeshRenderer* Place(const std::string& name, std::shared_ptr<Mesh> mesh,
                        std::shared_ptr<Material> material, const Vector3& position,
                        const Vector3& euler = Vector3(0.0f), const Vector3& scale = Vector3(1.0f));
    // The matrix that puts a piece at `position`, turned by `euler` degrees and scaled.
    static Matrix4 At(const Vector3& position, const Vector3& euler = Vector3(0.0f),
                      const Vector3& scale = Vector3(1.0f));

    // The night over the arena: the sky (behind everything and in the fog), the ambient light, the
    // main camera at `cameraAt` looking at `lookAt`, and the floodlight banks as one shadowed key
    // light shining along `keyEuler`.
    struct Night {
        Vector4 sky;
        Vector3 ambient;
        float fogDensity;
        int shadowMapSize;
        Vector3 keyEuler;
        float shadowDistance;  // how far from the camera shadows fall
    };
    struct NightParts {
        Camera* camera;
        Light* key;
    };
    static NightParts Floodlit(const Night& night, const Vector3& cameraAt, const Vector3& lookAt);

    // The ground: a field of width x length on the origin, subdivided so per-vertex light pools
    // stay smooth, and four strips stripWidth wide round it, those along its sides running past its
    // ends, so that no pixel is drawn twice. Returns the field.
    MeshRenderer* Ground(const std::string& fieldName, float width, float length,
                         std::shared_ptr<Material> field, float stripWidth,
                         const std::shared_ptr<Material>& strip);

    // Terraces are one slope with the steps painted on, a wall under the first tread, walls at the
    // ends (seen from either side), a back wall above the slope and a roof: rows of thin steps
    // would cost a software rasteriser more than half as much again, and look alike from the ground.
    struct Terrace {
        Vector3 origin;  // front-left corner at ground level, seen from the arena
        float yaw;       // turns it to face the arena
        float length;
        int tiers;
    };
    struct TerraceLook {
        float step;         // a tier's depth
        float rise;         // a tier's height
        float frontHeight;  // the wall under the first tread
        float spacing;      // between neighbours on a tread
        Vector4 concrete;
        Vector4 roof;
        std::shared_ptr<Material> paint;      // textured with TerracePaint
        std::shared_ptr<Material> structure;  // lit white, taking the vertex colours
        // Stairways up the slope every aisleEvery metres (none at 0), left empty of fans.
        float aisleEvery = 0.0f;
        float aisleWidth = 1.0f;
        Vector4 aisle{0.24f, 0.25f, 0.28f, 1.0f};
        // A balcony wall splits the slope into tiers every tierEvery rows (none at 0).
        int tierEvery = 0;
        Vector4 balcony{0.12f, 0.13f, 0.17f, 1.0f};
        // Columns every supportsEvery metres in from the ends (none near the middle), from the
        // front wall to the roof's edge, which has a lighter fascia.
        float supportsEvery = 0.0f;
        Vector4 fascia{0.55f, 0.56f, 0.6f, 1.0f};
    };
    // The paint of a slope, two tiers to a repeat: each tier's tread, seen almost edge on and lit
    // from above, then the next tier's riser, the tiers in alternating seat colours.
    static std::shared_ptr<Texture> TerracePaint(const Vector4& seatsA, const Vector4& seatsB);
    // One terrace, drawn after what stands in front of it (which hides much of it). Adds a spot at
    // the front of each tread every look.spacing for the crowd, outside the aisles.
    void Terraces(const Terrace& terrace, const TerraceLook& look, std::vector<Vector3>& spots);

    // Floodlight towers: a steel mast up to each head, a bank of glowing lamps turned to `aim` and a
    // halo round it turned to the viewer, with a pool of warm light hanging under each head.
    struct Floodlights {
        std::vector<Vector3> heads;
        Vector3 aim;
        float haloSize;
        float haloAlpha;
        float hazeSize = 0.0f;  // a wider, fainter glow in the air round each head (none at 0)
        float hazeAlpha = 0.0f;
        float poolDrop;  // how far under its head a pool hangs
        float poolIntensity;
        float poolRange;
    };
    // The pools; light them before the scenery if the order of the lights matters.
    static void FloodlightPools(const Floodlights& lights);
    // The towers; returns the masts' steel, for any more steel in the scene.
    std::shared_ptr<Material> FloodlightTowers(const Floodlights& lights, const Vector3& viewer);

    // A crowd of figure cards from an atlas of atlasColumns figures laid out as CrowdAtlas's.
    static CrowdRenderer* Crowd(const std::string& name, std::shared_ptr<Texture> atlas, int atlasColumns,
                                float excitement, Transform* parent = nullptr);
    // A member standing at `feet`: `size` give or take a tenth, a random figure, in the shirt colour
    // `shirt` draws, darkened by up to a fifth.
    static CrowdMember Spectator(const Vector3& feet, const Vector2& size,
                                 const std::function<Vector4()>& shirt);
};

}  // namespace engine
