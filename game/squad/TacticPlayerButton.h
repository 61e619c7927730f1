#pragma once

#include "engine/core/Object.h"
#include "game/squad/LineupDragHandle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// One of the tactic board's eighteen buttons: a shirt with the footballer's number and name, and
// his card, injury and change marks. Dragged onto another button it swaps the two; while dragged
// it is drawn at half opacity.
class TacticPlayerButton : public LineupDragHandle {
public:
    engine::Ref<engine::Text> nameT, shirtNT;
    engine::Ref<engine::GameObject> yellowCardO, redCardO, injuryO, changedO;
    engine::Ref<engine::Image> shirtImg;

    // Substituted off, or can no longer come on: no more drags, and the name goes grey.
    void ExitedPlayer();
    bool HasChangeMark() const;
    void ShowChangeMark(bool shown);

protected:
    bool Accepts(const LineupDragHandle& dragged) const override;
    void ShowDragged(bool dragged) override;
};

}  // namespace game
