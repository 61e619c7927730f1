#pragma once

#include "engine/core/Template.h"

namespace game {

struct FlagDesign;

// The front end's template objects: the menu layouts, the menu footballer, a waving flag, the
// rating prompt and the rewarded-advert object.
namespace FrontendTemplates {

engine::Template MainPhone();
engine::Template MainTablet();
engine::Template DancingShooter();
// A flag on a pole that starts waving by itself.
engine::Template WavingFlag(const FlagDesign& design);
engine::Template RateUsPrompt();
// The advert service set-up, the advert manager and its rewarded-advert controller.
engine::Template Adverts();

}  // namespace FrontendTemplates
}  // namespace game
