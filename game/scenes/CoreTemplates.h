#pragma once

#include "engine/core/Template.h"

namespace game {

class GsWorld;

// The game core's template objects and its one tournament record.
namespace CoreTemplates {

// The world tournament record: one for the whole run, shared by every scene.
GsWorld& WorldRecord();

engine::Template MessageBox();
engine::Template LoadingOverlay();
engine::Template TutorialLoadingOverlay();
engine::Template TrainingMusic();

// Every scene starts with this, so the game manager exists before anything reads it.
void EnsureGameManager();

}  // namespace CoreTemplates
}  // namespace game
