/*
 * Takes a drop only from another main list row, told by dynamic_cast.
 */
#include "game/squad/MainListFormationDrag.h"

namespace game {

bool MainListFormationDrag::Accepts(const LineupDragHandle& dragged) const {
    return dynamic_cast<const MainListFormationDrag*>(&dragged) != nullptr;
}

}  // namespace game
