#include "game/scenes/LoadoutLayout.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/career/LdSettings.h"
#include "game/career/Fixtures.h"
#include "game/career/Groups.h"
#include "game/career/LoadoutSc.h"
#include "game/career/MatchDayPanel.h"
#include "game/career/Playoffs.h"
#include "game/career/ZuvoPlayoffs.h"
#include "game/career/MarketButtons.h"
#include "game/career/Upgrade.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsList.h"
#include "game/core/TeamsScriptable.h"
#include "game/scenes/BracketLayout.h"
#include "game/scenes/FixturesLayout.h"
#include "game/scenes/GroupsLayout.h"
#include "game/scenes/PlayoffRoundsLayout.h"
#include "game/scenes/TourLayout.h"
#include "game/squad/Formation.h"
#include "game/squad/FormationBuilder.h"
#include "game/squad/ShooterSelection.h"
#include "game/squad/ShooterSelectionBuilder.h"
#include "game/squad/Tactics.h"
#include "game/squad/TacticsBuilder.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiProgressBar.h"

namespace game {

using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::Vector4;

namespace {

const Vector4 kCard{0.07f, 0.13f, 0.27f, 0.96f};
const Vector4 kGem{0.35f, 0.85f, 0.95f, 1.0f};
const Vector4 kCash{0.45f, 0.9f, 0.45f, 1.0f};
const Vector4 kDim{0.02f, 0.04f, 0.1f, 0.7f};

struct Builder {
    LoadoutSc* hub;
    bool tablet;
    Transform* root;
};

engine::Text* Text(Transform& parent, const std::string& name, const std::string& text, float size,
                   Vector4 color, TextAnchor align, Vector2 min, Vector2 max, bool bold = false) {
    engine::Text* label = UiKit::Label(parent, name, text, size, color, align, min, max);
    label->SetBold(bold);
    label->SetRaycastTarget(false);
    return label;
}

engine::Image* Card(Transform& parent, const std::string& name, Vector2 min, Vector2 max) {
    engine::Image* card = UiKit::Panel(parent, name, min, max, kCard, 22.0f);
    card->SetRaycastTarget(false);
    return card;
}

// A team's flag of fixed size centred on an anchor.
FlagGraphic* FlagAt(Transform& parent, const std::string& name, Vector2 anchor, Vector2 size) {
    engine::Image* holder =
        UiKit::Panel(parent, name, anchor, anchor, {0, 0, 0, 0.35f}, 4.0f, size * -0.5f, size * 0.5f);
    holder->SetRaycastTarget(false);
    return holder->gameObject().AddComponent<FlagGraphic>();
}

engine::Button* ButtonAt(Transform& parent, const std::string& name, const std::string& label, Vector2 anchor,
                         Vector2 size, Vector4 color, float font, std::function<void()> onClick) {
    engine::Button* button = UiKit::Button(parent, name, label, anchor, size, color, std::move(onClick));
    button->GetComponentInChildren<engine::Text>(true)->SetFontSize(font);
    return button;
}

UiProgressBar* Bar(Transform& parent, const std::string& name, Vector4 color, Vector2 min, Vector2 max) {
    UiProgressBar* bar = UiProgressBar::Create(parent, name, color);
    auto* rect = bar->GetComponent<engine::RectTransform>();
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return bar;
}

// A modal panel: a shade over the screen that catches the touches behind, and a card on it.
Transform& Modal(Builder& b, const std::string& name, Vector2 half, engine::Ref<GameObject>& into) {
    engine::Image* shade = UiKit::Panel(*b.root, name, {0, 0}, {1, 1}, UiKit::kShade);
    engine::Image* card =
        UiKit::Panel(shade->transform(), name + "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, kCard, 28.0f, half * -1.0f, half);
    UiKit::Panel(card->transform(), name + "Top", {0, 1}, {1, 1}, UiKit::kGold, 0.0f, {28, -6}, {-28, 0})
        ->SetRaycastTarget(false);
    into = &shade->gameObject();
    shade->gameObject().SetActive(false);
    return card->transform();
}

// A labelled bar with its value at the end: overall, experience, motivation, tiredness.
void Stat(Builder& b, Transform& parent, int index, const std::string& caption, float top, Vector4 color) {
    const float h = 0.17f;
    Text(parent, "StatCaption" + std::to_string(index), caption, 20, UiKit::kMist, TextAnchor::MiddleLeft,
         {0.06f, top - h * 0.5f}, {0.5f, top});
    b.hub->atts[static_cast<size_t>(index)] =
        Bar(parent, "Stat" + std::to_string(index), color, {0.06f, top - h}, {0.78f, top - h * 0.55f});
    b.hub->attValue[static_cast<size_t>(index)] =
        Text(parent, "StatValue" + std::to_string(index), "0", 24, UiKit::kWhite, TextAnchor::MiddleRight,
             {0.78f, top - h}, {0.95f, top - h * 0.45f}, true);
}

// A pill with a caption and a value: cash, gems, level.
engine::Text* Pill(Transform& parent, const std::string& name, const std::string& caption, Vector2 min,
                   Vector2 max, Vector4 dot) {
    engine::Image* pill = UiKit::Panel(parent, name, min, max, {0.12f, 0.2f, 0.4f, 0.95f}, 24.0f);
    pill->SetRaycastTarget(false);
    UiKit::Panel(pill->transform(), name + "Dot", {0, 0.5f}, {0, 0.5f}, dot, 12.0f, {10, -12}, {34, 12})
        ->SetRaycastTarget(false);
    Text(pill->transform(), name + "Caption", caption, 14, UiKit::kMist, TextAnchor::UpperLeft, {0.3f, 0.5f},
         {1, 0.95f});
    return Text(pill->transform(), name + "Value", "0", 24, UiKit::kWhite, TextAnchor::LowerLeft, {0.3f, 0.05f},
                {1, 0.7f}, true);
}

void BuildTopBar(Builder& b) {
    LoadoutSc* h = b.hub;
    Transform& root = *b.root;
    engine::Image* bar = UiKit::Panel(root, "TopBar", {0, 0.86f}, {1, 1}, {0.03f, 0.06f, 0.14f, 0.95f});
    bar->SetRaycastTarget(false);
    Transform& t = bar->transform();
    // The tablet's canvas is narrower in points, so the flag and the name stand further in.
    const float flagX = b.tablet ? 0.07f : 0.05f;
    const float nameX = b.tablet ? 0.135f : 0.1f;
    h->flagImage = FlagAt(t, "TeamFlag", {flagX, 0.5f}, {96, 64});
    h->flagName = Text(t, "TeamName", "", 34, UiKit::kWhite, TextAnchor::MiddleLeft, {nameX, 0.45f}, {0.45f, 1},
                       true);
    h->roundName = Text(t, "RoundName", "", 22, UiKit::kGold, TextAnchor::UpperLeft, {nameX, 0}, {0.45f, 0.48f});
    const float x0 = b.tablet ? 0.45f : 0.5f;
    const float w = (0.985f - x0) / 3.0f;
    h->cash = Pill(t, "CashPill", "CASH", {x0, 0.14f}, {x0 + w - 0.01f, 0.86f}, kCash);
    h->gem = Pill(t, "GemsPill", "GEMS", {x0 + w, 0.14f}, {x0 + 2 * w - 0.01f, 0.86f}, kGem);
    h->level = Pill(t, "LevelPill", "LEVEL", {x0 + 2 * w, 0.14f}, {0.985f, 0.86f}, UiKit::kGold);
    h->levelSli = Bar(t, "LevelBar", UiKit::kGold, {x0 + 2 * w + 0.01f, 0.03f}, {0.975f, 0.1f});
    engine::Image* saving =
        UiKit::Panel(root, "Saving", {0.5f, 0.86f}, {0.5f, 0.86f}, UiKit::kNavyGlass, 14.0f, {-90, -44}, {90, -6});
    saving->SetRaycastTarget(false);
    Text(saving->transform(), "SavingText", "Saving...", 20, UiKit::kMist, TextAnchor::MiddleCenter, {0, 0},
         {1, 1});
    h->saving = &saving->gameObject();
    saving->gameObject().SetActive(false);
}

void BuildTeamCard(Builder& b) {
    // The tablet gives the line-up list the tall left column and sets the team over the round card.
    const Vector2 min = b.tablet ? Vector2(0.415f, 0.53f) : Vector2(0.015f, 0.2f);
    const Vector2 max = b.tablet ? Vector2(0.985f, 0.84f) : Vector2(0.33f, 0.84f);
    engine::Image* card = Card(*b.root, "TeamCard", min, max);
    Transform& t = card->transform();
    Text(t, "TeamCardTitle", "YOUR TEAM", 22, UiKit::kGold, TextAnchor::MiddleLeft, {0.06f, 0.86f}, {1, 0.98f},
         true);
    Stat(b, t, 0, "Overall", 0.86f, UiKit::kGold);
    Stat(b, t, 1, "Experience", 0.66f, kGem);
    Stat(b, t, 2, "Motivation", 0.46f, UiKit::kPitch);
    Stat(b, t, 3, "Tiredness", 0.26f, UiKit::kRed);
    b.hub->atts[2]->SetBands({{20.0f / 100.0f, UiKit::kRed}});
}

void BuildLineupArea(Builder& b) {
    LoadoutSc* h = b.hub;
    const float left = b.tablet ? 0.015f : 0.345f;
    const float right = b.tablet ? 0.4f : 0.655f;
    const float bottom = 0.2f;
    const float top = 0.84f;
    engine::Image* card = Card(*b.root, "LineupArea", {left, bottom}, {right, top});
    Transform& t = card->transform();
    Text(t, "LineupTitle", "LINE-UP", 22, UiKit::kGold, TextAnchor::MiddleLeft, {0.05f, 0.86f}, {0.5f, 0.98f},
         true);
    h->currentLineUpT = Text(t, "CurrentLineUp", "4-4-2", 26, UiKit::kWhite, TextAnchor::MiddleRight,
                             {0.5f, 0.86f}, {0.95f, 0.98f}, true);
    h->currentPlStyleT = Text(t, "CurrentPlayStyle", "", 18, UiKit::kMist, TextAnchor::MiddleCenter,
                              {0.04f, 0.74f}, {0.96f, 0.86f});
    // The squad's line-up list: the keeper and the ten starters, then the bench.
    engine::Image* pitch = UiKit::Panel(t, "LineupPitch", {0.05f, 0.15f}, {0.95f, 0.72f}, UiKit::kPitch, 12.0f);
    pitch->SetRaycastTarget(false);
    h->formationPlayerTactic = FormationBuilder::Build(pitch->transform(), "HubLineup", false);
    h->formationPlayerTactic->loadOutFormation = true;
    ButtonAt(t, LoadoutSc::kOpenTactics, "Tactics", {0.5f, 0.075f}, {200, 52}, UiKit::kSlate, 22,
             [h] { h->OpenTactics(); });
}

// The tactic panel in its hub mode, and the set-piece taker panel it opens.
void BuildTactics(Builder& b) {
    LoadoutSc* h = b.hub;
    Tactics* tactics = TacticsBuilder::Build(*b.root, LoadoutSc::kTacticsPanel, [h] {
        if (h->takers) ShooterSelectionBuilder::Open(*h->takers);
    });
    tactics->loadoutTactic = true;
    tactics->formation->loadOutFormation = true;
    h->tactics = tactics;
    h->takers = ShooterSelectionBuilder::Build(*b.root, "Takers");
}

void BuildRoundColumn(Builder& b) {
    LoadoutSc* h = b.hub;
    const Vector2 min = b.tablet ? Vector2(0.415f, 0.2f) : Vector2(0.67f, 0.2f);
    const Vector2 max = b.tablet ? Vector2(0.985f, 0.51f) : Vector2(0.985f, 0.84f);
    engine::Image* card = Card(*b.root, "RoundCard", min, max);
    Transform& t = card->transform();
    const float split = b.tablet ? 0.5f : 1.0f;  // the tablet puts the rights beside the opponent
    Text(t, "NextOpponentTitle", "NEXT OPPONENT", 20, UiKit::kGold, TextAnchor::MiddleLeft, {0.05f, 0.86f},
         {split, 0.98f}, true);
    const Vector2 flagAt = b.tablet ? Vector2(0.12f, 0.68f) : Vector2(0.2f, 0.72f);
    h->nextOpponentImg = FlagAt(t, "NextOpponentFlag", flagAt, {84, 56});
    h->nextOpponentText = Text(t, "NextOpponentText", "?", 22, UiKit::kWhite, TextAnchor::MiddleLeft,
                               {flagAt.x + 0.12f * (b.tablet ? 0.8f : 1.4f), 0.6f}, {split - 0.02f, 0.8f}, true);
    const Vector2 rightsMin = b.tablet ? Vector2(0.52f, 0.56f) : Vector2(0.05f, 0.38f);
    const Vector2 rightsMax = b.tablet ? Vector2(0.95f, 0.98f) : Vector2(0.95f, 0.58f);
    engine::Image* rights = UiKit::Panel(t, "MatchRights", rightsMin, rightsMax, {0, 0, 0, 0.25f}, 14.0f);
    rights->SetRaycastTarget(false);
    Transform& r = rights->transform();
    Text(r, "MatchRightsTitle", "MATCH RIGHTS", 16, UiKit::kMist, TextAnchor::MiddleCenter, {0, 0.62f}, {1, 1});
    for (int k = 1; k <= 2; ++k) {
        const float x = k == 1 ? 0.0f : 0.5f;
        UiKit::Panel(r, "HakBall" + std::to_string(k), {x + 0.08f, 0.3f}, {x + 0.08f, 0.3f}, UiKit::kWhite, 11.0f,
                     {-11, -11}, {11, 11})
            ->SetRaycastTarget(false);
        engine::Text* text = Text(r, "Hak" + std::to_string(k) + "Text", "Active", 22, UiKit::kWhite,
                                  TextAnchor::MiddleCenter, {x + 0.14f, 0.05f}, {x + 0.5f, 0.6f}, true);
        (k == 1 ? h->hak1text : h->hak2text) = text;
    }
    // Team care, the shop, the tournament and the settings, then the round itself.
    const float rowY = b.tablet ? 0.37f : 0.28f;
    const float row2 = b.tablet ? 0.14f : 0.13f;
    const Vector2 small = b.tablet ? Vector2(210, 46) : Vector2(180, 54);
    const float font = 20.0f;
    const auto at = [&](float x, float y) { return Vector2(x, y); };
    ButtonAt(t, LoadoutSc::kMassageButton, "Massage", at(0.27f, rowY), small, UiKit::kPitch, font,
             [h] { h->Massage(); });
    ButtonAt(t, LoadoutSc::kSpeechButton, "Speech", at(0.73f, rowY), small, UiKit::kPitch, font,
             [h] { h->Motivation(); });
    ButtonAt(t, LoadoutSc::kShopButton, "Upgrades", at(0.27f, row2), small, UiKit::kSlate, font, [h] {
        if (h->upgrade) h->upgrade->Open();
    });
    ButtonAt(t, LoadoutSc::kToursButton, "Tournament", at(0.73f, row2), small, UiKit::kSlate, font,
             [h] { h->OpenToursPage(true); });
    // The bottom row hangs from the screen's corners, so it fits every screen shape.
    ButtonAt(*b.root, LoadoutSc::kNextRoundButton, "NEXT ROUND", {1, 0.095f}, {360, 84}, UiKit::kGold, 32,
             [h] { h->NextRoundButton(); })
        ->GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({-205, 0});
    ButtonAt(*b.root, "HubMenuButton", "Menu", {0, 0.095f}, {150, 64}, UiKit::kSlate, 22, [h] { h->ExitButton(); })
        ->GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({100, 0});
}

void BuildSettings(Builder& b) {
    engine::Ref<GameObject> panel;
    Transform& t = Modal(b, "SettingsPanel", {300, 190}, panel);
    auto* settings = panel->AddComponent<LdSettings>();
    Text(t, "SettingsTitle", "SOUND", 32, UiKit::kWhite, TextAnchor::MiddleCenter, {0, 0.78f}, {1, 0.96f}, true);
    auto row = [&](const std::string& name, const char* caption, float y, engine::Ref<GameObject>& onMark,
                   engine::Ref<GameObject>& offMark, engine::Ref<engine::Button>& onB,
                   engine::Ref<engine::Button>& offB) {
        Text(t, name + "Caption", caption, 26, UiKit::kMist, TextAnchor::MiddleLeft, {0.08f, y - 0.1f},
             {0.45f, y + 0.1f});
        onB = ButtonAt(t, name + "OnButton", "On", {0.58f, y}, {120, 56}, UiKit::kSlate, 22, nullptr);
        offB = ButtonAt(t, name + "OffButton", "Off", {0.82f, y}, {120, 56}, UiKit::kSlate, 22, nullptr);
        // The chosen side is lit.
        engine::Image* on = UiKit::Panel(onB->transform(), name + "OnMark", {0, 0}, {1, 0.1f}, UiKit::kGold);
        engine::Image* off = UiKit::Panel(offB->transform(), name + "OffMark", {0, 0}, {1, 0.1f}, UiKit::kGold);
        on->SetRaycastTarget(false);
        off->SetRaycastTarget(false);
        onMark = &on->gameObject();
        offMark = &off->gameObject();
    };
    row("Music", "Music", 0.58f, settings->sndOn, settings->sndOff, settings->sndOnB, settings->sndOffB);
    row("Effects", "Effects", 0.36f, settings->fxOn, settings->fxOff, settings->fxOnB, settings->fxOffB);
    const engine::Ref<GameObject> shown = panel;
    ButtonAt(t, "SettingsClose", "Close", {0.5f, 0.13f}, {180, 56}, UiKit::kGold, 22,
             [shown] { UiKit::Show(shown, false); });
    ButtonAt(*b.root, "SettingsButton", "Sound", {0, 0.095f}, {130, 64}, UiKit::kSlate, 22,
             [shown] { UiKit::Show(shown, true); })
        ->GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({260, 0});
    auto* music = b.root->gameObject().AddComponent<engine::AudioSource>();
    music->group = engine::AudioGroup::Music;
    music->loop = true;
    music->volume = 0.5f;
    static const engine::AudioClipPtr theme = engine::SoundLibrary::Render("music_menu");
    music->clip = theme;
    settings->music = music;
}

void BuildShop(Builder& b) {
    LoadoutSc* h = b.hub;
    engine::Ref<GameObject> panel;
    Transform& t = Modal(b, "UpgradeShop", b.tablet ? Vector2(490, 320) : Vector2(600, 320), panel);
    auto* shop = panel->AddComponent<Upgrade>();
    h->upgrade = shop;
    Text(t, "ShopTitle", "UPGRADES", 30, UiKit::kWhite, TextAnchor::MiddleLeft, {0.04f, 0.88f}, {0.5f, 0.98f},
         true);
    Text(t, "ShopGemsCaption", "Gems", 18, UiKit::kMist, TextAnchor::MiddleRight, {0.6f, 0.88f}, {0.78f, 0.98f});
    shop->gemText = Text(t, "ShopGems", "0", 28, kGem, TextAnchor::MiddleLeft, {0.8f, 0.88f}, {0.97f, 0.98f}, true);
    const float listRight = 0.6f;
    for (int line = 0; line < UpgradeLines::kLines; ++line) {
        const float top = 0.85f - 0.135f * static_cast<float>(line);
        const float bottom = top - 0.12f;
        const std::string n = std::to_string(line);
        Text(t, "LineTitle" + n, UpgradeLines::Title(line), 15, UiKit::kMist, TextAnchor::MiddleLeft,
             {0.03f, bottom}, {0.3f, top});
        const auto i = static_cast<size_t>(line);
        for (int level = 1; level <= UpgradeLines::kTopLevel; ++level) {
            const int number = line * UpgradeLines::kTopLevel + level;
            const float x = 0.34f + 0.1f * static_cast<float>(level - 1);
            if (level > 1) {
                engine::Image* way = UiKit::Panel(t, "Way" + n + "_" + std::to_string(level - 1),
                                                  {x - 0.065f, (top + bottom) * 0.5f - 0.008f},
                                                  {x - 0.035f, (top + bottom) * 0.5f + 0.008f}, UiKit::kGold);
                way->SetRaycastTarget(false);
                way->gameObject().SetActive(false);
                (level == 2 ? shop->way1 : shop->way2)[i] = &way->gameObject();
            }
            engine::Button* button =
                ButtonAt(t, "MarketButton" + std::to_string(number), std::to_string(level), {x, (top + bottom) * 0.5f},
                         {52, 44}, UiKit::kGold, 20, nullptr);
            button->gameObject().AddComponent<MarketButtons>()->upButNum = number;
            {
                // Dims a level not bought yet.
                engine::Image* mark = UiKit::Panel(button->transform(), "Mark" + std::to_string(number), {0, 0},
                                                   {1, 1}, kDim, 10.0f);
                mark->SetRaycastTarget(false);
                (level == 1 ? shop->mark1 : level == 2 ? shop->mark2 : shop->mark3)[i] = &mark->gameObject();
            }
        }
    }
    engine::Image* selected = UiKit::Panel(t, "SelectedUpgrade", {listRight + 0.02f, 0.05f}, {0.97f, 0.84f},
                                           {0, 0, 0, 0.3f}, 16.0f);
    Transform& s = selected->transform();
    shop->selButNameT = Text(t, "SelectedLine", "Choose an upgrade", 20, UiKit::kGold, TextAnchor::MiddleCenter,
                             {listRight + 0.03f, 0.7f}, {0.96f, 0.84f}, true);
    Text(s, "OldCaption", "Now", 16, UiKit::kMist, TextAnchor::MiddleCenter, {0, 0.6f}, {0.4f, 0.74f});
    Text(s, "NewCaption", "After", 16, UiKit::kMist, TextAnchor::MiddleCenter, {0.6f, 0.6f}, {1, 0.74f});
    shop->oldValueT = Text(s, "OldValue", "", 34, UiKit::kWhite, TextAnchor::MiddleCenter, {0, 0.4f}, {0.4f, 0.62f}, true);
    Text(s, "ValueArrow", ">", 30, UiKit::kGold, TextAnchor::MiddleCenter, {0.4f, 0.4f}, {0.6f, 0.62f}, true);
    shop->newValueT = Text(s, "NewValue", "", 34, UiKit::kPitch, TextAnchor::MiddleCenter, {0.6f, 0.4f}, {1, 0.62f}, true);
    Text(s, "CostCaption", "Price in gems", 16, UiKit::kMist, TextAnchor::MiddleRight, {0, 0.26f}, {0.62f, 0.38f});
    shop->costText = Text(s, "CostText", "", 26, kGem, TextAnchor::MiddleLeft, {0.66f, 0.24f}, {1, 0.4f}, true);
    const engine::Ref<Upgrade> shopRef = shop;
    ButtonAt(s, "UpgradeBuyButton", "BUY", {0.5f, 0.12f}, {170, 56}, UiKit::kGold, 24, [shopRef] {
        if (shopRef) shopRef->BuyButtonClick();
    });
    shop->selectedP = &selected->gameObject();
    selected->gameObject().SetActive(false);
    engine::Image* neg = UiKit::Panel(t, "UpgradeRefused", {0.2f, 0.005f}, {0.8f, 0.07f}, UiKit::kRed, 12.0f);
    neg->SetRaycastTarget(false);
    Text(neg->transform(), "UpgradeRefusedText", "You need more gems", 20, UiKit::kWhite, TextAnchor::MiddleCenter,
         {0, 0}, {1, 1}, true);
    shop->neg = &neg->gameObject();
    neg->gameObject().SetActive(false);
    ButtonAt(t, "UpgradeBackButton", "Back", {0.9f, 0.93f}, {110, 46}, UiKit::kSlate, 20, [shopRef] {
        if (shopRef) shopRef->UpgradeBackButton();
    });
    auto* sounds = panel->AddComponent<AudioManager>();
    static const engine::AudioClipPtr click = engine::SoundLibrary::Render("ui_click");
    static const engine::AudioClipPtr bought = engine::SoundLibrary::Render("cheer");
    static const engine::AudioClipPtr refused = engine::SoundLibrary::Render("offside");
    sounds->clips = {click, bought, refused};
    sounds->audioSource = panel->AddComponent<engine::AudioSource>();
    sounds->audioSource->playOnAwake = false;
    shop->audioManager = sounds;
}

void BuildAfterMatch(Builder& b) {
    LoadoutSc* h = b.hub;
    Transform& t = Modal(b, "AfterMatch", {440, 300}, h->afterMatch);
    h->afterRes = Text(t, "AfterResult", "", 56, UiKit::kGold, TextAnchor::MiddleCenter, {0, 0.78f}, {1, 0.96f}, true);
    struct Row {
        const char* caption;
        Vector4 color;
        engine::Ref<engine::Text>* value;
        int reward;
        const char* boost;
    };
    const Row rows[] = {{"Cash", kCash, &h->afterMCT, HubRewards::kCashBoost, "x3"},
                        {"Gems", kGem, &h->afterMGT, HubRewards::kGemBoost, "x2"},
                        {"Experience", UiKit::kWhite, &h->afterMET, HubRewards::kExpBoost, "x5"}};
    for (int i = 0; i < 3; ++i) {
        const Row& row = rows[i];
        const float x = 0.18f + 0.32f * static_cast<float>(i);
        Text(t, std::string("AfterCaption") + row.caption, row.caption, 20, UiKit::kMist, TextAnchor::MiddleCenter,
             {x - 0.15f, 0.64f}, {x + 0.15f, 0.74f});
        *row.value = Text(t, std::string("After") + row.caption, "0", 44, row.color, TextAnchor::MiddleCenter,
                          {x - 0.15f, 0.48f}, {x + 0.15f, 0.64f}, true);
        const int reward = row.reward;
        engine::Button* boost = ButtonAt(t, LoadoutSc::kBoostButton + std::to_string(reward),
                                         std::string("Watch ad  ") + row.boost, {x, 0.4f}, {200, 52},
                                         UiKit::kPitch, 19, [h, reward] { h->Advertise(reward); });
        h->doubles[static_cast<size_t>(i)] = &boost->gameObject();
        boost->gameObject().SetActive(false);
    }
    h->afterMotDownT = Text(t, "AfterMotDown", "", 22, UiKit::kRed, TextAnchor::MiddleCenter, {0.05f, 0.22f},
                            {0.5f, 0.31f});
    h->afterTirDownT = Text(t, "AfterTirDown", "", 22, UiKit::kRed, TextAnchor::MiddleCenter, {0.5f, 0.22f},
                            {0.95f, 0.31f});
    ButtonAt(t, LoadoutSc::kAfterMatchContinue, "CONTINUE", {0.5f, 0.1f}, {280, 68}, UiKit::kGold, 28,
             [h] { h->AfterMatchButton(); });
}

// A tournament screen's references, set here rather than when it first shows: the hub's
// after-match step uses the screens unseen.
template <class Screen>
void WireScreen(Screen& screen, LoadoutSc* hub) {
    screen.teamsList = hub->teamsList;
    screen.loadoutSc = hub;
    screen.gs = GameManager::manager ? GameManager::manager->gs : nullptr;
    if (hub->teamsList) screen.matches.teamsList = hub->teamsList->teams;
}

// The play-off rounds, the group tables with the day's fixtures over them, and the bracket.
void BuildTourScreens(Builder& b, Transform& tours) {
    LoadoutSc* h = b.hub;
    ZuvoPlayoffs* playoffRounds = PlayoffRoundsLayout::Build(tours, b.tablet);
    WireScreen(*playoffRounds, h);
    h->playoffRoundsSc = playoffRounds;
    h->playoffs = &playoffRounds->gameObject();
    // The winners of rounds 0 and 3 stand first in the panels of rounds 1 and 4.
    h->afcFourthT = playoffRounds->roundTeamT[1][0];
    h->afcFourthImg = playoffRounds->roundTeamI[1][0];
    h->euroSemiT = playoffRounds->roundTeamT[4][0];
    h->euroSemiImg = playoffRounds->roundTeamI[4][0];

    Groups* groups = GroupsLayout::Build(tours, b.tablet, nullptr);
    groups->teamsList = h->teamsList;
    groups->groupsScriptable = GameManager::manager ? GameManager::manager->gs : nullptr;
    groups->loadoutSc = h;
    Fixtures* fixtures = FixturesLayout::Build(tours, b.tablet);
    WireScreen(*fixtures, h);
    groups->fixtures = &fixtures->gameObject();
    h->groupsSc = groups;
    h->groups = &groups->gameObject();

    Playoffs* bracket = BracketLayout::Build(tours, b.tablet);
    WireScreen(*bracket, h);
    h->playoffsSc = bracket;
    h->roundOf16 = &bracket->gameObject();
}

void BuildRoundPanels(Builder& b) {
    LoadoutSc* h = b.hub;
    // A shade under the band: nothing behind it takes a tap while the round opens.
    engine::Image* shade = UiKit::Panel(*b.root, "NextRound", {0, 0}, {1, 1}, UiKit::kShade);
    engine::Image* next = UiKit::Panel(shade->transform(), "NextRoundBand", {0, 0.36f}, {1, 0.64f}, UiKit::kGold);
    Text(next->transform(), "NextRoundCaption", "NEXT ROUND", 26, UiKit::kNavy, TextAnchor::MiddleCenter,
         {0, 0.62f}, {1, 0.92f}, true);
    h->nextRoundText = Text(next->transform(), "NextRoundText", "", 64, UiKit::kNavy, TextAnchor::MiddleCenter,
                            {0, 0.08f}, {1, 0.66f}, true);
    h->nextRound = &shade->gameObject();
    shade->gameObject().SetActive(false);

    // The tour page holds the tournament's screens; the one of the round shows.
    engine::Image* tours = UiKit::Panel(*b.root, "Tours", {0, 0}, {1, 1}, UiKit::kNavy);
    h->tours = &tours->gameObject();
    BuildTourScreens(b, tours->transform());
    ButtonAt(tours->transform(), "ToursBack", "<  Back", {0.1f, 0.92f}, {160, 58}, UiKit::kSlate, 22,
             [h] { h->SkipToMainMenu(); });
    tours->gameObject().SetActive(false);

    MatchDayPanel* day = TourLayout::MatchDay(*b.root);
    h->matchDayPanel = day;
    h->matchDay = &day->gameObject();

    Transform& watch = Modal(b, "WatchAds", {400, 220}, h->watchAdsP);
    Text(watch, "WatchAdsTitle", "No match rights left", 32, UiKit::kWhite, TextAnchor::MiddleCenter, {0, 0.72f},
         {1, 0.92f}, true);
    Text(watch, "WatchAdsHint", "A right comes back in", 20, UiKit::kMist, TextAnchor::MiddleCenter, {0, 0.58f},
         {1, 0.7f});
    h->watchAdWaitTimeT = Text(watch, "WatchAdWaitTime", "", 48, UiKit::kGold, TextAnchor::MiddleCenter,
                               {0, 0.36f}, {1, 0.58f}, true);
    ButtonAt(watch, LoadoutSc::kWatchAd, "Watch ad: play now", {0.34f, 0.16f}, {300, 64}, UiKit::kPitch, 22,
             [h] { h->EarnBall(); });
    ButtonAt(watch, "WatchAdsClose", "Later", {0.8f, 0.16f}, {150, 64}, UiKit::kSlate, 22,
             [h] { h->IsWatchPanelOpen(false); });
}

void BuildDialogs(Builder& b) {
    LoadoutSc* h = b.hub;
    Transform& mot = Modal(b, "QuesDialogueForMot", {360, 170}, h->quesDialogueForMot);
    h->quesDialogueMotT = Text(mot, "QuesMotText", "", 30, UiKit::kWhite, TextAnchor::MiddleCenter, {0.05f, 0.5f},
                               {0.95f, 0.92f}, true);
    Text(mot, "QuesMotHint", "Play anyway?", 20, UiKit::kMist, TextAnchor::MiddleCenter, {0, 0.38f}, {1, 0.5f});
    const engine::Ref<GameObject> motPanel = h->quesDialogueForMot;
    ButtonAt(mot, LoadoutSc::kMotYes, "Yes", {0.3f, 0.18f}, {170, 60}, UiKit::kGold, 24,
             [h] { h->QuesTirMotYesButton(); });
    ButtonAt(mot, "QuesMotNo", "No", {0.7f, 0.18f}, {170, 60}, UiKit::kSlate, 24,
             [motPanel] { UiKit::Show(motPanel, false); });

    Transform& care = Modal(b, "QuesDialogue", {340, 180}, h->quesDialogue);
    h->quesDialogueValue = Text(care, "QuesValue", "", 32, UiKit::kWhite, TextAnchor::MiddleCenter, {0, 0.62f},
                                {1, 0.9f}, true);
    h->quesDialogueCost = Text(care, "QuesCost", "", 26, kCash, TextAnchor::MiddleCenter, {0, 0.42f}, {1, 0.62f});
    const engine::Ref<GameObject> carePanel = h->quesDialogue;
    ButtonAt(care, LoadoutSc::kQuesYes, "Yes", {0.3f, 0.18f}, {170, 60}, UiKit::kGold, 24,
             [h] { h->QuesDialogueYesButton(); });
    ButtonAt(care, "QuesNo", "No", {0.7f, 0.18f}, {170, 60}, UiKit::kSlate, 24,
             [carePanel] { UiKit::Show(carePanel, false); });

    Transform& say = Modal(b, "HubDialogue", {330, 150}, h->dialogue);
    h->dialogueText = Text(say, "HubDialogueText", "", 32, UiKit::kWhite, TextAnchor::MiddleCenter, {0.05f, 0.42f},
                           {0.95f, 0.92f}, true);
    const engine::Ref<GameObject> sayPanel = h->dialogue;
    ButtonAt(say, LoadoutSc::kDialogueOk, "OK", {0.5f, 0.2f}, {180, 60}, UiKit::kGold, 24,
             [sayPanel] { UiKit::Show(sayPanel, false); });
}

void BuildEndPanels(Builder& b) {
    LoadoutSc* h = b.hub;
    const auto end = [&](const char* name, const char* title, const char* line, Vector4 color,
                         engine::Ref<GameObject>& into) {
        Transform& t = Modal(b, name, {420, 230}, into);
        Text(t, std::string(name) + "Title", title, 58, color, TextAnchor::MiddleCenter, {0, 0.6f}, {1, 0.92f}, true);
        Text(t, std::string(name) + "Line", line, 24, UiKit::kMist, TextAnchor::MiddleCenter, {0.05f, 0.36f},
             {0.95f, 0.58f});
        ButtonAt(t, std::string(name) + "Exit", "Main menu", {0.5f, 0.16f}, {240, 64}, UiKit::kGold, 26,
                 [h] { h->ExitButton(); });
    };
    end("Eliminated", "ELIMINATED", "Your tournament is over. A new career waits in the menu.", UiKit::kRed,
        h->eliminated);
    end("Champion", "CHAMPIONS!", "You won the World Tournament.", UiKit::kGold, h->champion);
}

void BuildTutorial(Builder& b) {
    LoadoutSc* h = b.hub;
    Transform& t = Modal(b, "HubTutorial", {470, 250}, h->tutoOb);
    Text(t, "HubTutoTitle", "YOUR HUB", 40, UiKit::kGold, TextAnchor::MiddleCenter, {0, 0.8f}, {1, 0.95f}, true);
    Text(t, "HubTutoText",
         "Between matches your team rests here.\nA match lowers motivation and tires the squad: a speech "
         "and a massage cost cash and win it back.\nEach match uses one of two match rights; a right comes "
         "back after 30 minutes.\nSpend gems on upgrades, then press NEXT ROUND.",
         21, UiKit::kWhite, TextAnchor::MiddleCenter, {0.05f, 0.26f}, {0.95f, 0.8f});
    ButtonAt(t, LoadoutSc::kTutoGotIt, "Got it", {0.5f, 0.12f}, {200, 60}, UiKit::kGold, 24,
             [h] { h->TutoDone(); });
}

void BuildCover(Builder& b) {
    engine::Image* cover = UiKit::Panel(*b.root, "HubCover", {0, 0}, {1, 1}, UiKit::kNavy);
    Text(cover->transform(), "HubCoverText", "STOPPAGE TIME", 72, UiKit::kGold, TextAnchor::MiddleCenter, {0, 0.4f},
         {1, 0.6f}, true);
    b.hub->waitP = &cover->gameObject();
}

}  // namespace

void LoadoutLayout::Build(GameObject& root, bool tablet) {
    GameObject* canvasObject = UiKit::Canvas("HubCanvas", 0, &root.transform());
    if (tablet) canvasObject->GetComponent<engine::CanvasScaler>()->SetReferenceResolution({1024.0f, 768.0f});
    // Built inactive so the hub wakes with every reference in place.
    GameObject* hubObject = GameObject::Create("LoadoutSc", &root.transform());
    hubObject->SetActive(false);
    auto* teams = hubObject->AddComponent<TeamsList>();
    if (GameManager::manager) teams->teams = GameManager::manager->career.teams;
    auto* hub = hubObject->AddComponent<LoadoutSc>();
    hub->teamsList = teams;

    Transform& t = canvasObject->transform();
    UiKit::Panel(t, "Backdrop", {0, 0}, {1, 1}, UiKit::kNavy)->SetRaycastTarget(false);
    UiKit::Panel(t, "PitchBand", {0, 0}, {1, 0.19f}, UiKit::kPitch)->SetRaycastTarget(false);
    Builder b{hub, tablet, &t};
    BuildTopBar(b);
    BuildTeamCard(b);
    BuildLineupArea(b);
    BuildRoundColumn(b);
    BuildSettings(b);
    BuildShop(b);
    BuildTactics(b);
    BuildRoundPanels(b);
    BuildAfterMatch(b);
    BuildDialogs(b);
    BuildEndPanels(b);
    BuildTutorial(b);
    BuildCover(b);
    hubObject->SetActive(true);
}

}  // namespace game
