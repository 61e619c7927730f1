#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

// The picture behind a CrowdRenderer's cards: a column per kind of fan (build, skin, hair, what
// they wear), each drawn twice, seated in the top row and with arms up in the row under it. Grey
// parts (shirts, scarves, caps) take each member's colour; jackets, skin and hair keep theirs.
class CrowdAtlas {
public:
    static constexpr int kRows = 2;

    static Bitmap Paint(int columns, int cellWidth, int cellHeight);
};

}  // namespace engine
