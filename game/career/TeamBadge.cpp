#include "game/career/TeamBadge.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TeamsScriptable.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"

namespace game {

void TeamBadge::Show(const engine::Ref<engine::Text>& name, const engine::Ref<FlagGraphic>& flag,
                     const TeamsScriptable* team, bool fullName) {
    UiKit::Write(name, team ? (fullName ? team->flagName : team->flagNameShort) : "?");
    if (!flag) return;
    // A slot still to be decided shows its empty frame.
    flag->gameObject().SetActive(team != nullptr);
    if (!team) return;
    // Painting a flag rebuilds its shapes; the same design again is left as it is.
    const FlagDesign& shown = flag->design;
    if (shown.pattern == team->flagImage.pattern && shown.colors == team->flagImage.colors &&
        flag->transform().childCount() > 0) {
        return;
    }
    const auto* rect = flag->GetComponent<engine::RectTransform>();
    flag->SetDesign(team->flagImage, rect ? rect->sizeDelta() : engine::Vector2(60, 40));
}

}  // namespace game
