/*
 * Sends a tap on the tile to one fixed outbound link.
 */
#include "game/frontend/BrennaAd.h"

#include "game/frontend/OutboundLinks.h"

namespace game {

void BrennaAd::OpenLink() {
    OutboundLinks::Open(OutboundLinks::kSiblingSteam);
}

}  // namespace game
