#pragma once

#include "engine/core/Template.h"

namespace game {

// The game core's template objects.
namespace CoreTemplates {

engine::Template MessageBox();
engine::Template LoadingOverlay();
engine::Template TutorialLoadingOverlay();
engine::Template TrainingMusic();

// Every scene starts with this, so the game manager exists before anything reads it.
void EnsureGameManager();

}  // namespace CoreTemplates
}  // namespace game
