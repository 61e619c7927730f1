/*
 * Builds the match scene: the stadium with its stands, sounds and cameras, the director, the
 * match-wide HUD, and the templates for the pitch modes. Build settles the managers and team
 * numbers first, because shirt colours and stand flags are taken from them, then hands the
 * finished parts to PlayManager. The penalty mode is passed on as a function, which puts its goal,
 * HUD, dive zones and taker list under one object when it runs. The helpers store pointers to what
 * they make in the HUD and match scripts, and button callbacks hold references to those scripts,
 * so the scripts must outlive the buttons.
 */
#include "game/scenes/PlayModeScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CrowdRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Autoplay.h"
#include "game/core/CareerMatchLaunch.h"
#include "game/core/EffectSound.h"
#include "game/core/FootballerTemplate.h"
#include "game/core/GameManager.h"
#include "game/core/PitchGeometry.h"
#include "game/core/RandomSortAudioList.h"
#include "game/core/TeamsList.h"
#include "game/freekick/FreekickBot.h"
#include "game/manager/ManagerModeBot.h"
#include "game/penalty/Hud.h"
#include "game/penalty/HudPlayManager.h"
#include "game/penalty/KeeperButs.h"
#include "game/penalty/MatchAwake.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PenaltyBot.h"
#include "game/penalty/PenaltyTemplates.h"
#include "game/penalty/PlayManager.h"
#include "game/penalty/PowerButton.h"
#include "game/penalty/ScoreManager.h"
#include "game/penalty/SwipeTrail.h"
#include "game/pitch/FlagSpot.h"
#include "game/pitch/Speeker.h"
#include "game/pitch/Stadium.h"
#include "game/pitch/TribunManager.h"
#include "game/pitch/FanChants.h"
#include "game/pitch/StadiumAmbience.h"
#include "game/pitch/TribunSound.h"
#include "game/pitch/Triggerer.h"
#include "game/scenes/CoreTemplates.h"
#include "game/scenes/FreekickScene.h"
#include "game/scenes/ManagerModeScreen.h"
#include "game/scenes/PauseControls.h"
#include "game/scenes/ShootingControls.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/OutcomeBanner.h"
#include "game/ui/ScorePop.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

namespace {

// One row for each player of a side; MatchAwake's lists get this many entries each.
constexpr int kTakerRows = 11;
const engine::Vector4 kIconWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Two rows of five kick icons; the second layout puts the opponent on top.
engine::GameObject* BuildShootoutTable(engine::Transform& canvas, ScoreManager& table) {
    engine::Image* panel =
        UiKit::Panel(canvas, "ShootoutTable", {0.32f, 0.84f}, {0.68f, 0.98f}, UiKit::kNavyGlass, 14.0f);
    engine::Transform& root = panel->transform();
    table.team1ScoreText = UiKit::Label(root, "FirstScore", "0", 30, UiKit::kGold, TextAnchor::MiddleCenter,
                                        {0.86f, 0.52f}, {0.98f, 0.98f});
    table.team2ScoreText = UiKit::Label(root, "SecondScore", "0", 30, UiKit::kGold, TextAnchor::MiddleCenter,
                                        {0.86f, 0.02f}, {0.98f, 0.48f});
    // Makes one row and stores its icons by kick number. The two layouts use the same two heights
    // with the sides swapped, so their rows overlap exactly. Only one pair may be visible at a
    // time, and a change of layout has to hide one pair and show the other.
    auto row = [&](ScoreManager::IconRow& icons, const char* name, float top, bool visible) {
        for (int i = 0; i < ScoreManager::kIcons; ++i) {
            // Icons are 0.1 wide in steps of 0.15. The fifth starts at 0.06 + 0.15 * 4 = 0.66 and
            // ends at 0.76, which leaves it clear of the score column at 0.86.
            const float x = 0.06f + 0.15f * static_cast<float>(i);
            engine::Image* icon =
                UiKit::Panel(root, name, {x, top - 0.4f}, {x + 0.1f, top}, kIconWhite, 12.0f);
            icon->gameObject().SetActive(visible);
            icons[static_cast<size_t>(i)] = icon;
        }
    };
    row(table.t1GoalIcon, "PlayerIcon", 0.94f, true);
    row(table.t2GoalIcon, "OpponentIcon", 0.46f, true);
    row(table.t2GoalIconAway, "OpponentIconAway", 0.94f, false);
    row(table.t1GoalIconAway, "PlayerIconAway", 0.46f, false);
    // Shown by the shot clock of a shoot-out's kicks only, never before the first one.
    panel->gameObject().SetActive(false);
    return &panel->gameObject();
}

// Builds the taker list and connects it to two scripts: names, numbers, skills and highlights go
// to MatchAwake, while the team names, flags and ready marks go to Hud. The texts start empty, so
// a script has to fill them before the screen means anything.
void BuildTakerOrder(MatchAwake& screen, Hud& hud) {
    engine::Transform& root = screen.transform();
    UiKit::Panel(root, "Backdrop", {0.2f, 0.04f}, {0.8f, 0.96f}, UiKit::kNavyGlass, 18.0f);
    hud.team1Name = UiKit::Label(root, "HomeName", "", 24, UiKit::kWhite, TextAnchor::MiddleRight,
                                 {0.02f, 0.9f}, {0.19f, 0.96f});
    hud.team2Name = UiKit::Label(root, "AwayName", "", 24, UiKit::kWhite, TextAnchor::MiddleLeft,
                                 {0.81f, 0.9f}, {0.98f, 0.96f});
    // Returns the mark's object rather than its text, since the HUD only needs to switch it on and
    // off. It starts hidden.
    auto readyMark = [&root](const char* name, Vector2 min, Vector2 max) {
        engine::Text* mark =
            UiKit::Label(root, name, "Ready", 22, UiKit::kGold, TextAnchor::MiddleCenter, min, max);
        mark->gameObject().SetActive(false);
        return &mark->gameObject();
    };
    // Each side's flag under its name.
    auto flag = [&root](const char* name, float x) {
        const Vector2 half{FlagDesign::kAspect * 40.0f, 40.0f};
        // Both anchors are the same point, so the size comes from the offsets alone: 80 units high
        // and 80 times the flag's aspect wide, whatever the shape of the screen. The panel itself
        // is fully transparent and only carries the FlagGraphic.
        engine::Image* holder =
            UiKit::Panel(root, name, {x, 0.74f}, {x, 0.74f}, {0, 0, 0, 0}, 0.0f, -half, half);
        holder->SetRaycastTarget(false);
        return holder->gameObject().AddComponent<FlagGraphic>();
    };
    hud.team1Image = flag("HomeFlag", 0.105f);
    hud.team2Image = flag("AwayFlag", 0.895f);
    hud.meqT1NameT = readyMark("PlayerReady", {0.02f, 0.84f}, {0.19f, 0.9f});
    hud.meqT2NameT = readyMark("OpponentReady", {0.81f, 0.84f}, {0.98f, 0.9f});
    screen.team1Name = UiKit::Label(root, "TeamName", "", 34, UiKit::kGold, TextAnchor::MiddleCenter,
                                    {0.2f, 0.86f}, {0.8f, 0.95f});
    UiKit::Label(root, "Hint", "Tap two takers to swap them", 20, UiKit::kMist, TextAnchor::MiddleCenter,
                 {0.2f, 0.81f}, {0.8f, 0.86f});
    for (int i = 0; i < kTakerRows; ++i) {
        // Rows are 0.05 high in steps of 0.055, which leaves a gap of 0.005. Row 0 spans 0.75 to
        // 0.80 and row 10 spans 0.20 to 0.25, above the Ready button centred at 0.1. A twelfth row
        // would come down to 0.145 and crowd that button.
        const float top = 0.8f - 0.055f * static_cast<float>(i);
        const float bottom = top - 0.05f;
        engine::Image* highlight =
            UiKit::Panel(root, "Selection", {0.24f, bottom}, {0.76f, top}, UiKit::kGold, 8.0f);
        highlight->gameObject().SetActive(false);
        // The lists selection, buttons, numTeam1, nameTeam1 and overallTeam1 run in parallel:
        // entry i of each belongs to row i. Each pass of the loop must add exactly one entry to
        // every list, or a tap would mark or fill the wrong row.
        screen.selection.emplace_back(highlight);
        // The row number is captured by value, so each button keeps its own; by reference it would
        // refer to a loop variable that is gone by the time of the tap.
        engine::Button* button =
            UiKit::Button(root, "TakerRow" + std::to_string(i), "", {0.5f, (top + bottom) / 2}, {600, 34},
                          UiKit::kNavy, [&screen, i] { screen.SelectShooter(i); });
        screen.buttons.emplace_back(button);
        engine::Transform& face = button->transform();
        screen.numTeam1.emplace_back(
            UiKit::Label(face, "Num", "", 20, UiKit::kMist, TextAnchor::MiddleLeft, {0.03f, 0}, {0.15f, 1}));
        screen.nameTeam1.emplace_back(
            UiKit::Label(face, "Name", "", 20, UiKit::kWhite, TextAnchor::MiddleLeft, {0.16f, 0}, {0.8f, 1}));
        screen.overallTeam1.emplace_back(UiKit::Label(face, "Skill", "", 20, UiKit::kGold,
                                                      TextAnchor::MiddleRight, {0.8f, 0}, {0.97f, 1}));
    }
    UiKit::Button(root, "ReadyButton", "Ready", {0.5f, 0.1f}, {260, 64}, UiKit::kGold,
                  [&hud] { hud.AwakeMatch(); });
}

// The shot clock, the time-out banner, the fade and the swipe hint over the pitch.
void BuildHudOverlays(engine::Transform& canvas, Hud& hud) {
    // Banner returns the text, which sits on a plate of its own. The HUD keeps the text for
    // writing the seconds and the text's parent for showing and hiding, so that the plate goes
    // away with the digits.
    engine::Text* clock =
        UiKit::Banner(canvas, "ShotClock", "10", 64, UiKit::kGold, {0.45f, 0.68f}, {0.55f, 0.8f});
    hud.shooterTimer = clock;
    hud.shooterTimerObj = &clock->transform().parent()->gameObject();
    hud.shooterTimerObj->SetActive(false);
    engine::Text* banner = UiKit::Banner(canvas, "TimeOut", "<b>Time out!</b>", 64, UiKit::kWhite,
                                         {0.32f, 0.42f}, {0.68f, 0.58f}, UiKit::kRed);
    hud.timeOut = &banner->transform().parent()->gameObject();
    hud.timeOut->SetActive(false);
    // The outcome banner is made between the time-out banner and the fade, so the fade comes later
    // among the canvas's children and can cover it.
    hud.outcomeBanner = OutcomeBanner::Create(canvas);
    engine::Text* hint = UiKit::Banner(canvas, "ShooterControls", "Swipe at the goal", 22, UiKit::kWhite,
                                       {0.38f, 0.02f}, {0.62f, 0.08f});
    hud.shooterCanvas = &hint->transform().parent()->gameObject();
    hud.shooterCanvas->SetActive(false);
    engine::Image* fade = UiKit::Panel(canvas, "Fade", {0, 0}, {1, 1}, {0, 0, 0, 1});
    fade->SetRaycastTarget(false);  // a veil: taps go through to what is under it
    fade->gameObject().SetActive(false);
    hud.fadeImage = &fade->gameObject();
}

// Three tap zones over the goal mouth, left to right from the taker's view of negative x.
void BuildDiveZones(GameObject& mode, MatchScript& match, Hud& hud) {
    constexpr float kZoneWidth = PitchGeometry::kDiveZoneWidth;
    constexpr float kZoneHeight = PitchGeometry::kDiveZoneHeight;
    GameObject* zones = GameObject::Create("KeeperButtons", &mode.transform());
    // The group is switched off as a whole, so Hud can bring up or remove all the zones, their
    // arrows and the KeeperButs script through one object.
    zones->SetActive(false);
    auto* buttons = zones->AddComponent<KeeperButs>();
    buttons->matchScript = &match;
    buttons->cam = engine::Camera::main();
    // A mask with one bit set, while the zones below carry the plain layer number. For example,
    // layer 3 would give the mask 8. Both have to come from the same constant, or the mask would
    // no longer match the zones.
    buttons->keeperLayer = 1 << PenaltyTemplates::kDiveZoneLayer;
    buttons->selMat = engine::Material::Transparent({1.0f, 0.92f, 0.02f, 0.35f});
    buttons->notSelMat = engine::Material::Transparent({1.0f, 1.0f, 1.0f, 0.12f});
    for (int side = 0; side < KeeperButs::kSides; ++side) {
        GameObject* zone = GameObject::Create("DiveZone" + std::to_string(side), &zones->transform());
        zone->layer = PenaltyTemplates::kDiveZoneLayer;
        // The factor side - 1 gives -1, 0 and 1, so the three zones touch edge to edge with the
        // middle one on the centre line. Half the height lifts each zone's lower edge to the
        // frame's ground level, and the z offset sets it in front of the goal line.
        zone->transform().SetLocalPosition(
            {kZoneWidth * static_cast<float>(side - 1), kZoneHeight / 2,
             PitchGeometry::kFrameGoalLineZ - PitchGeometry::kDiveZoneInFront});
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->size = {kZoneWidth, kZoneHeight, 0.02f};
        // A trigger can be found by a tap's ray without being a solid wall in front of the goal
        // for the ball to bounce off.
        box->isTrigger = true;
        // Zone numbers start at kFirstZone, not at zero, so whoever reads trigNum has to subtract
        // it to get an index into sideMesh and sideArrow.
        zone->AddComponent<Triggerer>()->trigNum = KeeperButs::kFirstZone + side;
        // All three faces start on the same notSelMat. Marking a zone therefore means giving its
        // renderer the other material; changing the colour of the shared one would change every
        // zone that uses it.
        buttons->sideMesh[static_cast<size_t>(side)] = zone->AddComponent<engine::MeshRenderer>(
            engine::Primitives::Quad(kZoneWidth, kZoneHeight), buttons->notSelMat);
        // A flat arrowhead on the zone: left, up (stand and jump), right.
        GameObject* arrow = GameObject::Create("DiveArrow", &zone->transform());
        const float dx = static_cast<float>(side - 1);
        // The arrow is moved back by 0.3, half its length of 0.6, against the way it points, which
        // centres it on the zone. The left arrow starts at x = 0.3 and is turned 90 degrees to
        // point at negative x; the middle one is only lowered.
        arrow->transform().SetLocalPosition({-0.3f * dx, side == 1 ? -0.3f : 0.0f, -0.05f});
        arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f * static_cast<float>(1 - side)});
        // Squashing the depth to a tenth turns the cone into a flat arrowhead that lies close to
        // the face of the zone.
        arrow->transform().SetLocalScale({1.0f, 1.0f, 0.1f});
        // Each arrow gets a material of its own, unlike the faces, so one arrow can be recoloured
        // without touching the others.
        buttons->sideArrow[static_cast<size_t>(side)] = arrow->AddComponent<engine::MeshRenderer>(
            engine::Primitives::Cone(0.32f, 0.6f, 3), engine::Material::Unlit(buttons->notSelect));
    }
    hud.keeperButtons = zones;
}

// Reads the penalty spot and the main camera at once, so both must be in place before the call.
// BuildPenalties therefore runs it after the markers and the camera rig. The ribbon keeps one red
// throughout and only its alpha falls, from 0.9 to 0.
void BuildShooting(GameObject& object, engine::Transform& canvas, MatchScript& match) {
    const ShootingControls controls =
        ShootingControls::Build(object, canvas,
                                ShootingControls::Ribbon("RedTrail", {0.95f, 0.12f, 0.1f, 0.9f},
                                                         {0.95f, 0.12f, 0.1f, 0.0f}, 0.12f, 0.6f),
                                match.penaltySpot, engine::Camera::main());
    match.swipeTrail = controls.swipe;
    match.powerButton = controls.power;
}

// Runs on the object made from the Penalties template and assembles the whole mode beneath it, so
// that removing the object removes the HUD as well. MatchScript comes first because nearly
// everything else is given a pointer to it.
void BuildPenalties(GameObject& object) {
    // The mode's frame: a set piece's frame (PitchGeometry).
    object.transform().SetPosition({0.0f, 0.0f, PitchGeometry::kFrameOriginZ});
    auto* match = object.AddComponent<MatchScript>();
    match->ballPrefab = PenaltyTemplates::Ball();
    PenaltyTemplates::BuildGoal(object.transform());
    PenaltyTemplates::BuildMarkers(object.transform(), *match);
    PenaltyTemplates::BuildCameraRig(object.transform(), *match);

    GameObject* canvas = UiKit::Canvas("PenaltyHud", 10, &object.transform());
    auto* hud = canvas->AddComponent<Hud>();
    hud->matchScript = match;
    auto* table = canvas->AddComponent<ScoreManager>();
    table->matchScript = match;
    hud->scores = BuildShootoutTable(canvas->transform(), *table);
    match->scoreManager = table;
    BuildShooting(object, canvas->transform(), *match);
    // BuildShooting has just set the match's power button. Moved above that call, this line would
    // copy the pointer before it was filled in.
    hud->powerButton = match->powerButton;
    BuildHudOverlays(canvas->transform(), *hud);
    BuildDiveZones(object, *match, *hud);
    PauseControls::Build(canvas->transform(), *hud);

    // A transparent panel over the full screen serves as the root of the taker order, so one
    // SetActive call shows or hides all of it. Hud gets both this object and the script on it.
    engine::Image* area = UiKit::Panel(canvas->transform(), "MatchAwake", {0, 0}, {1, 1}, {0, 0, 0, 0});
    auto* screen = area->gameObject().AddComponent<MatchAwake>();
    screen->matchScript = match;
    BuildTakerOrder(*screen, *hud);
    area->gameObject().SetActive(false);
    match->matchAwake = screen;
    hud->matchAwakeScript = screen;
    hud->matchAwake = &area->gameObject();
}

// The panel is pinned to the top-left corner by offsets: from 20 to 420 across and from 70 to 14
// below the top edge, which makes it 400 by 56 units. Its contents are placed in shares of that
// fixed size.
void BuildScoreboard(engine::Transform& canvas, HudPlayManager& hud) {
    // A fixed size from the top-left corner: a share of a narrow screen left the clock no room.
    engine::Image* panel = UiKit::Panel(canvas, "ScorePanel", {0, 1}, {0, 1}, UiKit::kNavyGlass, 10.0f,
                                        {20, -70}, {420, -14});
    engine::Transform& root = panel->transform();
    hud.scorePanel = &panel->gameObject();
    hud.t1ColorImg = UiKit::Panel(root, "T1Colour", {0.02f, 0.2f}, {0.06f, 0.8f}, UiKit::kWhite, 3.0f);
    hud.t1NameT =
        UiKit::Label(root, "T1Name", "", 22, UiKit::kWhite, TextAnchor::MiddleLeft, {0.08f, 0}, {0.3f, 1});
    // The name column is 0.22 of 400 units, so only 88 wide. Size 22 is too large there for a long
    // name, hence the smaller limit of 14.
    UiKit::ShrinkToFit(*hud.t1NameT, 14);
    hud.scoreT = UiKit::Label(root, "Score", "0 - 0", 24, UiKit::kGold, TextAnchor::MiddleCenter, {0.3f, 0},
                              {0.5f, 1});
    // The pop effect sits on the score's own object, so it travels with that label and needs no
    // pointer in the HUD.
    hud.scoreT->gameObject().AddComponent<ScorePop>();
    hud.t2NameT =
        UiKit::Label(root, "T2Name", "", 22, UiKit::kWhite, TextAnchor::MiddleRight, {0.5f, 0}, {0.72f, 1});
    UiKit::ShrinkToFit(*hud.t2NameT, 14);
    hud.t2ColorImg = UiKit::Panel(root, "T2Colour", {0.74f, 0.2f}, {0.78f, 0.8f}, UiKit::kWhite, 3.0f);
    hud.timeT =
        UiKit::Label(root, "Time", "00:00", 22, UiKit::kMist, TextAnchor::MiddleCenter, {0.8f, 0}, {1, 1});
    panel->gameObject().SetActive(false);
}

// The offer to retake a missed kick. Both answers go straight to HudPlayManager, which also holds
// the panel, so closing it again is left to that script.
void BuildTryAgain(engine::Transform& canvas, HudPlayManager& hud) {
    engine::Image* panel =
        UiKit::Panel(canvas, "TryAgainPanel", {0.3f, 0.3f}, {0.7f, 0.7f}, UiKit::kNavyGlass, 18.0f);
    engine::Transform& root = panel->transform();
    UiKit::Label(root, "Question", "<b>Missed!</b>\nWatch an advert\nto take it again?", 28, UiKit::kWhite,
                 TextAnchor::MiddleCenter, {0.05f, 0.45f}, {0.95f, 0.95f});
    UiKit::Button(root, "TryAgainYesButton", "Yes", {0.3f, 0.2f}, {180, 64}, UiKit::kGold,
                  [&hud] { hud.TryAgainYesButton(); });
    UiKit::Button(root, "TryAgainNoButton", "Shoot-out", {0.7f, 0.2f}, {200, 64}, UiKit::kRed,
                  [&hud] { hud.TryAgainNoButton(); });
    hud.tryAgainP = &panel->gameObject();
    panel->gameObject().SetActive(false);
}

void BuildMatchEnd(engine::Transform& canvas, HudPlayManager& hud) {
    // The end panel stands over a deep shade: the pitch behind it has been cleared of the set piece.
    engine::Image* shade = UiKit::Panel(canvas, "MatchEndShade", {0, 0}, {1, 1}, {0.0f, 0.02f, 0.06f, 0.82f});
    engine::Image* panel = UiKit::Panel(shade->transform(), "MatchEndPanel", {0.22f, 0.1f}, {0.78f, 0.9f},
                                        UiKit::kNavyGlass, 18.0f);
    engine::Transform& root = panel->transform();
    // The HUD's handle is the shade, not the panel on it. The panel is a child of the shade, so
    // both appear and vanish together.
    hud.matchEndP = &shade->gameObject();
    hud.matchEndT =
        UiKit::Label(root, "Result", "", 52, UiKit::kGold, TextAnchor::MiddleCenter, {0, 0.8f}, {1, 0.97f});
    // The final score between the two flags, home on the left as on the scoreboard.
    auto flag = [&root](const char* name, float x) {
        // The same fixed-size flag holder as in the taker order, but 60 units high instead of 80.
        const Vector2 half{FlagDesign::kAspect * 30.0f, 30.0f};
        engine::Image* holder =
            UiKit::Panel(root, name, {x, 0.71f}, {x, 0.71f}, {0, 0, 0, 0}, 0.0f, -half, half);
        holder->SetRaycastTarget(false);
        return holder->gameObject().AddComponent<FlagGraphic>();
    };
    hud.matchEndT1Flag = flag("HomeFlag", 0.2f);
    hud.matchEndT2Flag = flag("AwayFlag", 0.8f);
    hud.matchEndScoreT = UiKit::Label(root, "FinalScore", "0 - 0", 44, UiKit::kWhite, TextAnchor::MiddleCenter,
                                      {0.32f, 0.63f}, {0.68f, 0.79f});
    hud.matchEndShootoutT = UiKit::Label(root, "ShootoutScore", "", 22, UiKit::kMist,
                                         TextAnchor::MiddleCenter, {0.2f, 0.56f}, {0.8f, 0.63f});
    UiKit::Label(root, "GemsLabel", "Gems", 24, UiKit::kMist, TextAnchor::MiddleRight, {0.1f, 0.45f},
                 {0.45f, 0.55f});
    hud.meqG = UiKit::Label(root, "Gems", "0", 30, UiKit::kWhite, TextAnchor::MiddleLeft, {0.5f, 0.45f},
                            {0.9f, 0.55f});
    UiKit::Label(root, "ExpLabel", "Experience", 24, UiKit::kMist, TextAnchor::MiddleRight, {0.1f, 0.35f},
                 {0.45f, 0.45f});
    hud.meqE = UiKit::Label(root, "Exp", "0", 30, UiKit::kWhite, TextAnchor::MiddleLeft, {0.5f, 0.35f},
                            {0.9f, 0.45f});
    // An invisible group around the two doubling buttons. The HUD can hide the pair through it, or
    // either button alone through meqGBut and meqEBut.
    engine::Image* earns = UiKit::Panel(root, "QuickMatchEarns", {0.05f, 0.19f}, {0.95f, 0.33f}, {0, 0, 0, 0});
    hud.quickMatchEarnsP = &earns->gameObject();
    // The address is taken of the button's game object, not of the button, because the arrow binds
    // more tightly than the ampersand. Both doubling buttons call the same method, and the
    // constant passed tells it which reward was asked for.
    hud.meqGBut =
        &UiKit::Button(earns->transform(), "DoubleGemsButton", "x2 gems", {0.27f, 0.5f}, {220, 56},
                       UiKit::kPitch, [&hud] { hud.ShowRewardAds(HudPlayManager::kDoubleGemsReward); })
             ->gameObject();
    hud.meqEBut =
        &UiKit::Button(earns->transform(), "DoubleExpButton", "x2 experience", {0.73f, 0.5f}, {260, 56},
                       UiKit::kPitch, [&hud] { hud.ShowRewardAds(HudPlayManager::kDoubleExpReward); })
             ->gameObject();
    UiKit::Button(root, "MatchEndExitButton", "Continue", {0.5f, 0.09f}, {260, 64}, UiKit::kGold,
                  [&hud] { hud.MatchEndExitButton(); });
    shade->gameObject().SetActive(false);
}

// Reads the manager-mode bot's settings from the autoplay options. Speed knows two values: "1"
// gives 1, and anything else, such as "4", gives 8. Finish is on unless the option is exactly
// "no".
void AddManagerModeBot() {
    auto* bot = GameObject::Create("ManagerModeBot")->AddComponent<ManagerModeBot>();
    bot->speed = Autoplay::Get("speed", "8") == "1" ? 1.0f : 8.0f;
    bot->finish = Autoplay::Get("finish", "yes") != "no";
    const std::string touchline = Autoplay::Get("touchline", "0");
    // An empty touchline stands for "random"; other text is read as a number.
    bot->touchline = touchline == "random" ? std::nullopt : Autoplay::GetInt("touchline");
    // The "0" above only serves the comparison with "random", since GetInt looks the option up
    // again without that default. An option that was not given at all is therefore set to 0 here,
    // which keeps it apart from a random one.
    if (!Autoplay::Has("touchline")) bot->touchline = 0;
}

// Aim, hold, dive and matches are passed on as read, without a default put in here. Retry is on
// only for "yes" or "1".
void AddPenaltyBot() {
    auto* bot = GameObject::Create("PenaltyBot")->AddComponent<PenaltyBot>();
    bot->aim = Autoplay::GetPair("aim");
    bot->hold = Autoplay::GetFloat("hold");
    bot->dive = Autoplay::GetInt("dive");
    // Only a zone that exists is kept. With three zones, 0 to 2 pass, while -1 or 3 is dropped as
    // if no dive had been asked for.
    if (bot->dive && (*bot->dive < 0 || *bot->dive >= KeeperButs::kSides)) bot->dive.reset();
    const std::string retry = Autoplay::Get("retry", "no");
    bot->retry = retry == "yes" || retry == "1";
    bot->matches = Autoplay::GetInt("matches");
}

// Turns a flag design's pattern into one the texture painter takes. Diagonal designs are painted
// as vertical stripes, and a value outside the listed cases ends up as horizontal stripes.
engine::FlagPattern ToTexturePattern(FlagDesign::Pattern pattern) {
    switch (pattern) {
        case FlagDesign::Pattern::VerticalStripes:
        case FlagDesign::Pattern::Diagonal:
            return engine::FlagPattern::VerticalStripes;
        case FlagDesign::Pattern::Cross:
            return engine::FlagPattern::Cross;
        case FlagDesign::Pattern::Disc:
            return engine::FlagPattern::Disc;
        case FlagDesign::Pattern::HorizontalStripes:
            break;
    }
    return engine::FlagPattern::HorizontalStripes;
}

// Only the two teams on the pitch get a painted flag; the others are never shown.
void BuildFlagMats(TribunManager& stands, int team1, int team2) {
    const auto& teams = TeamsList::DesignerRecords();
    // The list has one slot for every team, so it can be indexed by team number. Slots stay null
    // except for the teams painted below, and readers have to allow for that.
    stands.flagMats.assign(teams.size(), nullptr);
    for (const int team : {team1, team2}) {
        // A number outside the list, such as -1, is skipped and leaves no material behind. The
        // same goes for a slot without a record.
        if (team < 0 || team >= static_cast<int>(teams.size())) continue;
        const auto& record = teams[static_cast<size_t>(team)];
        if (!record) continue;
        const FlagDesign& design = record->flagImage;
        std::vector<engine::Vector4> colours = design.colors;
        // A design without colours falls back to the squad's main shirt colour, or to white when
        // there is no squad, so the painter gets at least one colour.
        if (colours.empty())
            colours.push_back(record->squad ? record->squad->teamMainShirtColor : UiKit::kWhite);
        auto material = engine::Material::Lit(
            UiKit::kWhite, engine::ProceduralTextures::Flag(ToTexturePattern(design.pattern), colours));
        // A flag is a single flat quad, and this keeps it visible from behind too.
        material->doubleSided = true;
        stands.flagMats[static_cast<size_t>(team)] = material;
    }
}

// Flags held up in the stands, scattered about their places in rows: waving groups at both ends and
// along the side for the moving crowd, single flat ones for the static crowd.
void BuildStands(engine::Transform& tribuns) {
    constexpr int kGroups = 3;
    constexpr int kFlagsPerGroup = 4;
    constexpr float kEndZ = PitchGeometry::kGoalLineZ + 6.0f;
    constexpr float kSideX = PitchGeometry::kHalfWidth + 6.0f;
    constexpr float kFlagHeight = 3.0f;
    // One mesh and one blank material serve all the flags, 48 waving and 48 still. The team
    // colours come later through ColorToFans, so the flags can be built before the teams are
    // looked up.
    auto mesh = engine::Primitives::Quad(1.2f, 0.8f);
    auto blank = engine::Material::Lit(UiKit::kWhite);
    auto flag = [&](engine::Transform& parent, const char* name, engine::Vector3 at, float yaw) {
        GameObject* object = GameObject::Create(name, &parent);
        const FlagSpot spot = FlagSpot::Scattered(at, yaw);
        // Places are given in world coordinates, so they do not depend on the group a flag hangs
        // under.
        object->transform().SetPosition(spot.position);
        object->transform().SetEulerAngles(spot.euler);
        object->transform().SetLocalScale(engine::Vector3(spot.scale));
        auto* renderer = object->AddComponent<engine::MeshRenderer>(mesh, blank);
        // Held up in the stands, where no shadow is drawn: casting would only redraw the map as they wave.
        renderer->castShadows = false;
        renderer->receiveShadows = false;
        return renderer;
    };

    GameObject* root = GameObject::Create("Stands", &tribuns);
    auto* stands = root->AddComponent<TribunManager>();
    GameObject* animated = GameObject::Create("AnimatedCrowd", &root->transform());
    GameObject* still = GameObject::Create("StaticCrowd", &root->transform());
    stands->animated = animated;
    stands->likeShit = still;

    struct End {
        const char* name;
        float z;
        float yaw;
    };
    // The two ends mirror each other: the flags at negative z have yaw 0 and those at positive z
    // are turned by 180 degrees.
    const End ends[] = {{"LeftFlags", -kEndZ, 0.0f}, {"RightFlags", kEndZ, 180.0f}};
    for (const End& end : ends) {
        GameObject* side = GameObject::Create(end.name, &animated->transform());
        (end.z < 0.0f ? stands->leftFlags : stands->rightFlags) = side;
        for (int g = 0; g < kGroups; ++g) {
            GameObject* group = GameObject::Create("Group", &side->transform());
            for (int f = 0; f < kFlagsPerGroup; ++f) {
                // Group and flag numbers combine into a count from 0 to 11. Subtracting 5.5
                // centres it, so the row runs from -13.75 to 13.75 in steps of 2.5. The 5.5 is
                // half of 11 and has to follow if kGroups or kFlagsPerGroup changes.
                const float x = (static_cast<float>(g * kFlagsPerGroup + f) - 5.5f) * 2.5f;
                flag(group->transform(), "Flag", {x, kFlagHeight, end.z}, end.yaw);
            }
        }
        auto& statics = end.z < 0.0f ? stands->leftStatic : stands->rigthStatic;
        for (int f = 0; f < kGroups * kFlagsPerGroup; ++f) {
            // The still flags start from the same twelve places as the waving ones, as they stand
            // in for them.
            const float x = (static_cast<float>(f) - 5.5f) * 2.5f;
            statics.push_back(flag(still->transform(), "StaticFlag", {x, kFlagHeight, end.z}, end.yaw));
        }
    }
    GameObject* mid = GameObject::Create("MidFlags", &animated->transform());
    stands->midFlags = mid;
    for (int g = 0; g < kGroups * 2; ++g) {
        GameObject* group = GameObject::Create("Group", &mid->transform());
        for (int f = 0; f < kFlagsPerGroup; ++f) {
            // Six groups of four make 24 flags along the side, numbered 0 to 23. Less 11.5 and
            // times 3.5, they reach from -40.25 to 40.25.
            const float z = (static_cast<float>(g * kFlagsPerGroup + f) - 11.5f) * 3.5f;
            flag(group->transform(), "Flag", {kSideX, kFlagHeight, z}, -90.0f);
        }
    }
    for (int f = 0; f < kGroups * kFlagsPerGroup * 2; ++f) {
        const float z = (static_cast<float>(f) - 11.5f) * 3.5f;
        stands->midStatic.push_back(flag(still->transform(), "StaticFlag", {kSideX, kFlagHeight, z}, -90.0f));
    }

    // Without a game manager the stands still get two different sides, teams 0 and 1.
    const GameManager* gm = GameManager::manager;
    const int team1 = gm ? gm->playingTeam1 : 0;
    const int team2 = gm ? gm->playingTeam2 : 1;
    // The materials are painted before ColorToFans runs, so that flagMats is already filled when
    // the stands are coloured for these two teams.
    BuildFlagMats(*stands, team1, team2);
    stands->ColorToFans(team1, team2);
    stands->OpenObjects(false);
}

// The commentator and the crowd's voice, each on its own source so a line never cuts a cheer;
// returns the root that holds both.
GameObject* BuildCommentary(const Stadium::Parts& stadium) {
    GameObject* sounds = GameObject::Create("StadiumSounds");
    GameObject* commentator = GameObject::Create("Commentary", &sounds->transform());
    auto* voice = commentator->AddComponent<engine::AudioSource>();
    // Nothing sounds when the scene starts; the component that holds the source decides when to
    // play. The crowd and chant sources follow the same rule.
    voice->playOnAwake = false;
    commentator->AddComponent<Speeker>()->source = voice;
    GameObject* crowd = GameObject::Create("CrowdSound", &sounds->transform());
    auto* roar = crowd->AddComponent<engine::AudioSource>();
    roar->playOnAwake = false;
    auto* noise = crowd->AddComponent<TribunSound>();
    noise->audioSource = roar;
    // Only the stands behind the two goals are tied to the crowd's noise.
    for (engine::CrowdRenderer* stand : {stadium.homeEnd, stadium.awayEnd}) noise->crowds.emplace_back(stand);
    GameObject* fans = GameObject::Create("FanChants", &sounds->transform());
    auto* songs = fans->AddComponent<engine::AudioSource>();
    songs->playOnAwake = false;
    auto* list = fans->AddComponent<RandomSortAudioList>();
    list->source = songs;
    auto* chants = fans->AddComponent<FanChants>();
    // The chants and the shuffled list share one source, so whatever either of them does to it
    // affects the other.
    chants->source = songs;
    chants->list = list;
    return sounds;
}

void PlaceBroadcastCamera(engine::Camera& camera) {
    // Behind the taker, a little above head height, looking at the goal.
    const float spotZ = PitchGeometry::kGoalLineZ - PitchGeometry::kPenaltySpotDistance;
    // The goal lies towards positive z, so subtracting moves the camera back, 6.5 behind the spot.
    // With the spot 11 from the line, for example, it would stand 17.5 from the goal.
    camera.transform().SetPosition({0.0f, 2.1f, spotZ - 6.5f});
    camera.transform().LookAt({0.0f, 1.1f, PitchGeometry::kGoalLineZ});
    camera.fieldOfView = 42.0f;
}

// The director's own view while no pitch mode runs: the opening broadcast view, drawn over the
// stadium's camera, which the pitch modes move and leave where their last shot was.
GameObject* BuildDirectorCamera(const engine::Camera& stadiumCamera) {
    GameObject* object = GameObject::Create("PlayManagerCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    // The far plane and background are copied so that a switch between the two cameras does not
    // change how far one sees or the colour behind the scene.
    camera->farClipPlane = stadiumCamera.farClipPlane;
    camera->backgroundColor = stadiumCamera.backgroundColor;
    camera->depth = stadiumCamera.depth + 1;
    PlaceBroadcastCamera(*camera);
    return object;
}

}  // namespace

// BuildPenalties is passed here, not called, so asking for the template builds nothing yet.
engine::Template PlayModeScene::Penalties() {
    return engine::Template{"Penalties", BuildPenalties};
}

// The order matters: the game manager has to exist before the teams are set, the teams have to be
// set before the stadium and the flags take their colours, and the stadium has to stand before the
// stands, sounds and director use its parts.
void PlayModeScene::Build() {
    CoreTemplates::EnsureGameManager();
    // A match plays neither theme: tens of megabytes left for the stadium. The menu's opening is
    // kept, so the menu has music from its first frame on the way back.
    EffectSound::Release(EffectSound::kMenuTheme);
    EffectSound::Release(EffectSound::kTrainingTheme);
    EffectSound::Release(EffectSound::kTrainingOpening);
    // Set before any pitch mode is built, so footballers made from then on can use these two
    // bodies.
    FootballerTemplate::SetBodyTemplates(PenaltyTemplates::OutfieldBody(), PenaltyTemplates::KeeperBody());

    // A developer's match start names the teams before the stadium takes their colours.
    if (const auto launch = CareerMatchLaunch::Teams(); launch && GameManager::manager) {
        GameManager::manager->playingTeam1 = launch->first;
        GameManager::manager->playingTeam2 = launch->second;
    }
    Stadium::Options options;
    const auto& teams = TeamsList::DesignerRecords();
    if (const GameManager* gm = GameManager::manager) {
        // Yields white for a team number outside the list, an empty record or a record without a
        // squad. The range is tested first, because the lookups after it would otherwise read past
        // the list.
        auto colour = [&teams](int team) {
            const bool known = team >= 0 && team < static_cast<int>(teams.size()) &&
                               teams[static_cast<size_t>(team)] && teams[static_cast<size_t>(team)]->squad;
            return known ? teams[static_cast<size_t>(team)]->squad->teamMainShirtColor : UiKit::kWhite;
        };
        options.homeColour = colour(gm->playingTeam1);
        options.awayColour = colour(gm->playingTeam2);
    }
    const Stadium::Parts stadium = Stadium::Build(options);
    if (stadium.camera) PlaceBroadcastCamera(*stadium.camera);
    GameObject::Create("Ground")->AddComponent<engine::PlaneCollider>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    BuildStands(stadium.stands->transform());
    GameObject* sounds = BuildCommentary(stadium);
    // Apart from the stadium's sounds, which the director switches off with the stands.
    GameObject* murmur = GameObject::Create("StadiumAmbience");
    auto* murmurSource = murmur->AddComponent<engine::AudioSource>();
    murmurSource->playOnAwake = false;
    murmur->AddComponent<StadiumAmbience>()->source = murmurSource;

    GameObject* directorObject = GameObject::Create("PlayManager");
    directorObject->AddComponent<TeamsList>();
    auto* director = directorObject->AddComponent<PlayManager>();
    // The list was added to this same object two lines earlier, so the lookup finds it.
    director->teamsList = directorObject->GetComponent<TeamsList>();
    // The director receives templates, not finished modes, so none of their objects are in the
    // scene at this point.
    director->penaltiesP = Penalties();
    director->freekicksP = FreekickScene::Freekicks();
    director->managerModePhonesP = ManagerModeScreen::Phones();
    director->managerModeTabletsP = ManagerModeScreen::Tablets();
    director->stadiumSoundsO = sounds;
    director->stadiumTribunsO = stadium.stands;
    director->adBoardsO = stadium.adBoards;
    // Without a stadium camera there is nothing to copy from, and the director's camera pointer is
    // left as it was.
    if (stadium.camera) director->playManagerCamera = BuildDirectorCamera(*stadium.camera);

    GameObject* canvas = UiKit::Canvas("PlayHud", 20);
    auto* hud = canvas->AddComponent<HudPlayManager>();
    BuildScoreboard(canvas->transform(), *hud);
    BuildTryAgain(canvas->transform(), *hud);
    BuildMatchEnd(canvas->transform(), *hud);
    // The black curtain is made last, after the scoreboard and both panels, so that it lies over
    // them on this canvas.
    engine::Image* curtain = UiKit::Panel(canvas->transform(), "Curtain", {0, 0}, {1, 1}, {0, 0, 0, 1});
    curtain->gameObject().SetActive(false);
    hud->curtain = &curtain->gameObject();
    director->hudPlayManager = hud;
    // Bots join only under autoplay. The mode is not chosen here, so all three are added,
    // whichever one is played.
    if (Autoplay::Enabled()) {
        AddPenaltyBot();
        FreekickBot::Add();
        AddManagerModeBot();
    }
}

}  // namespace game
