#pragma once

#include "game/squad/LineupDragHandle.h"

namespace game {

// The drag handle of a row of the match screen's main line-up list.
class MainListFormationDrag : public LineupDragHandle {
public:
    void ExitedPlayer() { exited = true; }

protected:
    bool Accepts(const LineupDragHandle& dragged) const override;
};

}  // namespace game
