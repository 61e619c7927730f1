/*
 * Builds the whole main menu in code: title page, team choice, quick-match search, message box,
 * table of champions and start cover. Build creates the canvas and an inactive object with
 * MenuScript on it, then passes both through a Builder to one function per page. The page
 * functions add panels under the canvas and hand MenuScript the labels and objects it works with;
 * click handlers reach it through a copied pointer. Order matters: the table of champions must
 * exist before the main page, and the script object is switched on last.
 */
#include "game/scenes/MainMenuLayout.h"

#include <algorithm>
#include <cmath>

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/career/Champions.h"
#include "game/core/TeamsList.h"
#include "game/frontend/BrennaAd.h"
#include "game/frontend/FlagSelectButtons.h"
#include "game/frontend/MenuScript.h"
#include "game/frontend/OutboundLinks.h"
#include "game/frontend/QuickSearchAnimation.h"
#include "game/scenes/FrontendTemplates.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiTable.h"

namespace game {

using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::Vector4;

namespace {

// Sixty percent black, laid over the page to dim it behind the message box and the table of
// champions.
const Vector4 kShade{0.0f, 0.0f, 0.0f, 0.6f};
const Vector4 kCard{0.07f, 0.13f, 0.27f, 0.94f};
const Vector4 kCardEdge{0.98f, 0.74f, 0.13f, 0.55f};
// Tints a locked flag as a whole and also fills the opening of the padlock's shackle.
const Vector4 kLockShade{0.02f, 0.04f, 0.1f, 0.62f};
const Vector4 kSoftWhite{1.0f, 1.0f, 1.0f, 0.08f};
const Vector4 kChip{0.12f, 0.2f, 0.4f, 0.92f};
// The same blue as kCard without its transparency, for boxes opened over other content, so that
// nothing behind them shows through their text.
const Vector4 kSolidCard{0.07f, 0.13f, 0.27f, 1.0f};

// Builder state: the menu being wired and the layout's shape.
struct Builder {
    // Click handlers outlive the Builder, which is a local of Build, so they copy this pointer or
    // the object they need and must not capture the Builder itself.
    MenuScript* menu;
    bool tablet;
    Transform* root;
    // Null until BuildChampionsTable has run. BuildMainPage copies it into a click handler, so it
    // has to be set by then.
    GameObject* championsTable = nullptr;
};

// The default anchors stretch the label over its whole parent, so text centred on a badge or
// banner can leave them out.
engine::Text* Bold(Transform& parent, const std::string& name, const std::string& text, float size,
                   Vector4 color, TextAnchor align, Vector2 min = {0, 0}, Vector2 max = {1, 1}) {
    engine::Text* label = UiKit::Label(parent, name, text, size, color, align, min, max);
    label->SetBold(true);
    return label;
}

// A flag of fixed size centred on an anchor, with a thin frame.
FlagGraphic* Flag(Transform& parent, const std::string& name, Vector2 anchor, Vector2 size,
                  Vector2 offset = {0, 0}) {
    // Offsets are measured from the anchor point, and the frame reaches 4 units past the flag on
    // each side. The continue card's flag, 96 wide at offset 76, spans 28 to 124 and its frame 24
    // to 128, so the card's text at 140 clears it. The frame is made first so that the flag is
    // drawn over it.
    UiKit::Panel(parent, name + "Frame", anchor, anchor, {0, 0, 0, 0.45f}, 6.0f, offset - size * 0.5f - 4.0f,
                 offset + size * 0.5f + 4.0f)
        ->SetRaycastTarget(false);
    engine::Image* holder = UiKit::Panel(parent, name, anchor, anchor, {0, 0, 0, 0}, 0.0f,
                                         offset - size * 0.5f, offset + size * 0.5f);
    holder->SetRaycastTarget(false);
    // The holder is fully transparent and only gives the graphic its rectangle. No design is set
    // here; the graphic is returned so that one can be set later.
    return holder->gameObject().AddComponent<FlagGraphic>();
}

// A padlock drawn from shapes, filling its parent's middle.
engine::Image* Padlock(Transform& parent, const std::string& name, float size) {
    // The shade stretches over its parent, so the parent has to be the size of the flag it covers;
    // only the lock follows the size argument. Returning the shade lets one SetActive call show or
    // hide tint and lock together.
    engine::Image* shade = UiKit::Panel(parent, name, {0, 0}, {1, 1}, kLockShade, 4.0f);
    shade->SetRaycastTarget(false);
    Transform& t = shade->transform();
    const float w = size, h = size * 0.72f;
    auto part = [&](const char* n, Vector2 lo, Vector2 hi, Vector4 c, float r) {
        UiKit::Panel(t, n, {0.5f, 0.5f}, {0.5f, 0.5f}, c, r, lo, hi)->SetRaycastTarget(false);
    };
    // Later parts are drawn over earlier ones: the hole over the shackle, the body over the lower
    // ends of both, the keyhole over the body. With size 56, h is 40.32, so the shackle runs from
    // the middle to about 38 above it, while the body runs from about 24 below to 8 above and
    // covers the shackle's foot.
    part("Shackle", {-w * 0.32f, 0}, {w * 0.32f, h * 0.95f}, UiKit::kGold, w * 0.32f);
    part("ShackleHole", {-w * 0.18f, 0}, {w * 0.18f, h * 0.75f}, kLockShade, w * 0.18f);
    part("Body", {-w * 0.5f, -h * 0.6f}, {w * 0.5f, h * 0.2f}, UiKit::kGold, w * 0.12f);
    part("Keyhole", {-w * 0.07f, -h * 0.42f}, {w * 0.07f, -h * 0.05f}, UiKit::kNavy, w * 0.07f);
    return shade;
}

// A pill showing a value under a caption, e.g. gems or level.
engine::Text* Chip(Transform& parent, const std::string& name, Vector2 anchor, Vector2 offset, float width,
                   Vector4 dot, const std::string& caption) {
    // The radius of 26 is half the 52-unit height, which rounds the ends fully. On the main page
    // the gems chip spans -335 to -165 from the right edge and the level chip -150 to -10, so
    // widening either one needs new offsets to keep them apart.
    engine::Image* chip =
        UiKit::Panel(parent, name, anchor, anchor, kChip, 26.0f, offset - Vector2(width * 0.5f, 26),
                     offset + Vector2(width * 0.5f, 26));
    chip->SetRaycastTarget(false);
    UiKit::Panel(chip->transform(), name + "Dot", {0, 0.5f}, {0, 0.5f}, dot, 14.0f, {10, -14}, {38, 14})
        ->SetRaycastTarget(false);
    // Caption and value both start at 48, ten units past the dot's right edge at 38.
    UiKit::Label(chip->transform(), name + "Caption", caption, 15, UiKit::kMist, TextAnchor::MiddleLeft,
                 {0, 0.5f}, {1, 1})
        ->GetComponent<engine::RectTransform>()
        ->SetOffsetMin({48, 0});
    engine::Text* value = Bold(chip->transform(), name + "Value", "0", 24, UiKit::kWhite,
                               TextAnchor::MiddleLeft, {0, 0}, {1, 0.62f});
    value->GetComponent<engine::RectTransform>()->SetOffsetMin({48, 0});
    return value;
}

// Grass along the bottom of a screen, mown in stripes.
void MownBand(Transform& parent, const std::string& name, float height) {
    // The height is a fraction of the parent, not a number of units: 0.3 covers the bottom three
    // tenths.
    engine::Image* band = UiKit::Panel(parent, name, {0, 0}, {1, height}, UiKit::kPitch);
    band->SetRaycastTarget(false);
    constexpr int kStripes = 8;
    // Only odd eighths get a dark overlay, and the band's own green shows between them. For i = 1
    // the stripe runs from 0.125 to 0.25 of the width.
    for (int i = 1; i < kStripes; i += 2) {
        const float x0 = static_cast<float>(i) / kStripes, x1 = static_cast<float>(i + 1) / kStripes;
        UiKit::Panel(band->transform(), name + "Stripe" + std::to_string(i), {x0, 0}, {x1, 1},
                     {0, 0, 0, 0.1f})
            ->SetRaycastTarget(false);
    }
}

// Unlike the team, search, message and champions panels, the cover is left active, so it hides the
// menu until it is switched off through the wait reference. It is built after the pages because
// later siblings are drawn on top.
void BuildCover(Builder& b) {
    engine::Image* cover = UiKit::Panel(*b.root, "StartCover", {0, 0}, {1, 1}, UiKit::kNavy);
    Transform& t = cover->transform();
    UiKit::Panel(t, "CoverPitch", {0, 0}, {1, 0.22f}, UiKit::kPitch);
    Bold(t, "CoverTitle", "STOPPAGE TIME", 84, UiKit::kGold, TextAnchor::MiddleCenter, {0, 0.5f}, {1, 0.72f});
    UiKit::Label(t, "CoverTagline", "Every second counts", 28, UiKit::kMist, TextAnchor::MiddleCenter,
                 {0, 0.4f}, {1, 0.5f});
    b.menu->wait = &cover->gameObject();
}

// The wash is made first so that text and buttons are drawn over it. Needs b.championsTable to be
// set already, because the Champions button copies it.
void BuildMainPage(Builder& b) {
    MenuScript* m = b.menu;
    Transform& root = *b.root;
    // A dark wash on the left keeps the buttons readable over the floodlit pitch. Past the buttons
    // it fades out in narrow side-by-side steps, too fine to show an edge across the footballer.
    const float washEnd = b.tablet ? 0.56f : 0.5f;
    constexpr int kFadeSteps = 16;
    constexpr float kFadeWidth = 0.22f;
    constexpr float kWashAlpha = 0.46f;
    const engine::Vector4 wash{0.02f, 0.05f, 0.12f, kWashAlpha};
    UiKit::Panel(root, "LeftWash", {0, 0}, {washEnd, 1}, wash)->SetRaycastTarget(false);
    for (int i = 0; i < kFadeSteps; ++i) {
        const float step = kFadeWidth / kFadeSteps;
        const float from = washEnd + step * static_cast<float>(i);
        engine::Vector4 faded = wash;
        // Each step takes the alpha at its own middle, which keeps the fall even. The first gets
        // 0.46 * (1 - 0.5 / 16), about 0.446, and the last 0.46 * (1 - 15.5 / 16), about 0.014. On
        // a phone the sixteen steps fill 0.5 to 0.72 of the width.
        faded.w = kWashAlpha * (1.0f - (static_cast<float>(i) + 0.5f) / kFadeSteps);
        UiKit::Panel(root, "LeftWashFade" + std::to_string(i), {from, 0}, {from + step, 1}, faded)->SetRaycastTarget(false);
    }

    // The title hangs from the top and the buttons stand on the bottom, so every screen shape fits.
    const auto hang = [](engine::Text* label, float top, float bottom) {
        // Both vertical anchors are 1, so top and bottom are distances below the top edge, passed
        // as positive numbers and negated here. The logo's 24 and 110 give a box 86 units high,
        // and the tagline follows at 112.
        auto* rect = label->GetComponent<engine::RectTransform>();
        rect->SetOffsetMin({0, -bottom});
        rect->SetOffsetMax({0, -top});
    };
    hang(Bold(root, "Logo", "STOPPAGE TIME", 64, UiKit::kGold, TextAnchor::UpperLeft, {0.04f, 1}, {0.8f, 1}),
         24, 110);
    hang(UiKit::Label(root, "Tagline", "World Tournament  -  37 nations", 24, UiKit::kMist,
                      TextAnchor::UpperLeft, {0.045f, 1}, {0.8f, 1}),
         112, 146);

    // Heights in this column are units up from the bottom edge: links 23 to 81, quick match 102 to
    // 194, the two cup buttons 210 to 302, continue card 316 to 436, banner 451 to 497. Making one
    // taller means moving what stands above it.
    const float x = b.tablet ? 0.06f : 0.05f;
    const float w = b.tablet ? 500.0f : 470.0f;
    const Vector2 anchor{x, 0};
    engine::Image* banner =
        UiKit::Panel(root, "ChampionsBanner", anchor, anchor, UiKit::kGold, 22.0f, {0, 451}, {330, 497});
    Bold(banner->transform(), "ChampionsText", "WORLD CHAMPIONS", 24, UiKit::kNavy, TextAnchor::MiddleCenter);
    m->champions = &banner->gameObject();

    m->gemsChipT = Chip(root, "GemsChip", {1, 1}, {-250, -50}, 170, {0.35f, 0.85f, 0.95f, 1}, "GEMS");
    m->levelChipT = Chip(root, "LevelChip", {1, 1}, {-80, -50}, 140, UiKit::kGold, "LEVEL");

    // The buttons' column, from the continue card down to the links.
    engine::Image* card =
        UiKit::Panel(root, "ContinuePanel", anchor, anchor, kCard, 24.0f, {0, 316}, {w, 436});
    UiKit::Panel(card->transform(), "ContinueEdge", {0, 0}, {0, 1}, UiKit::kGold, 0.0f, {0, 14}, {6, -14});
    m->continueFlag = Flag(card->transform(), "ContinueFlag", {0, 0.5f}, {96, 64}, {76, 0});
    Bold(card->transform(), "ContinueTitle", "CONTINUE", 26, UiKit::kWhite, TextAnchor::LowerLeft, {0, 0.5f},
         {1, 0.9f})
        ->GetComponent<engine::RectTransform>()
        ->SetOffsetMin({140, 0});
    m->roundNameT = UiKit::Label(card->transform(), "RoundName", "Next match", 22, UiKit::kGold,
                                 TextAnchor::UpperLeft, {0, 0.12f}, {1, 0.48f});
    m->roundNameT->GetComponent<engine::RectTransform>()->SetOffsetMin({140, 0});
    engine::Button* go = UiKit::Button(card->transform(), "ContinueButton", ">", {1, 0.5f}, {72, 72},
                                       UiKit::kGold, [m] { m->LoadLevelName("Loadout"); });
    go->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-52, 0});
    // The whole card is handed over, so hiding it takes the flag, round name and button with it.
    m->continueTour = &card->gameObject();

    // The position given is the button's centre, so half the width puts its left edge on the
    // anchor. The helper may capture by reference because it is called only inside this function,
    // but the handler f is kept by the button and must capture by value.
    auto bigButton = [&](const char* name, const char* label, float up, Vector4 color,
                         std::function<void()> f) {
        engine::Button* button = UiKit::Button(root, name, label, anchor, {w, 92}, color, std::move(f));
        button->GetComponent<engine::RectTransform>()->SetAnchoredPosition({w * 0.5f, up});
        button->GetComponentInChildren<engine::Text>()->SetFontSize(34);
        return button;
    };
    // The world tournament and, beside it, the America cup.
    engine::Button* career = bigButton("CareerButton", "WORLD TOURNAMENT", 256, UiKit::kGold, [m] {
        m->ItsTournament();
    });
    // The two buttons share the row that one full-width button would fill, with a gap of 12. With
    // w = 470 the first is 277.3 wide and the second 180.7, centred at 379.65, so it runs from
    // 289.3 to 470. Position and font from bigButton are for the full width and are therefore set
    // again for both.
    const float careerWidth = w * 0.59f, cupWidth = w - careerWidth - 12.0f;
    auto* careerRect = career->GetComponent<engine::RectTransform>();
    careerRect->SetSizeDelta({careerWidth, 92});
    careerRect->SetAnchoredPosition({careerWidth * 0.5f, 256});
    career->GetComponentInChildren<engine::Text>()->SetFontSize(20);
    m->tourNew = &career->gameObject();
    engine::Button* cup = bigButton("AmericaCupButton", "AMERICA CUP", 256, UiKit::kMist,
                                    [m] { m->LoadLevelName("AmericaCup"); });
    auto* cupRect = cup->GetComponent<engine::RectTransform>();
    cupRect->SetSizeDelta({cupWidth, 92});
    cupRect->SetAnchoredPosition({w - cupWidth * 0.5f, 256});
    cup->GetComponentInChildren<engine::Text>()->SetFontSize(20);
    cup->GetComponentInChildren<engine::Text>()->SetColor(UiKit::kNavy);
    bigButton("QuickMatchButton", "QUICK MATCH", 148, UiKit::kPitch, [m] { m->ItsQuickMatch(); });

    // Small links along the bottom.
    const Vector2 bottom{x, 0};
    // Left edge of the next link, in units from the column's left side; link moves it on by the
    // button's width plus a gap of 14.
    float at = 0.0f;
    // A page the links file does not name gets no button (the row closes up).
    auto link = [&](const char* name, std::string_view page, const char* label, float width, Vector4 color,
                    std::function<void()> f) {
        engine::Button* button = UiKit::Button(root, name, label, bottom, {width, 58}, color, std::move(f));
        button->GetComponent<engine::RectTransform>()->SetAnchoredPosition({at + width * 0.5f, 52});
        button->GetComponentInChildren<engine::Text>()->SetFontSize(21);
        if (OutboundLinks::Available(page)) {
            at += width + 14.0f;
        } else {
            // The button still exists, only switched off, so callers can take its object without a
            // null check. Because at has not moved, the next link takes the same place.
            button->gameObject().SetActive(false);
        }
        return button;
    };
    const Vector4 glass = kChip;
    link("WebsiteButton", OutboundLinks::kMakerWebsite, "Website", 120, glass, [m] { m->Orlenta(); });
    link("VideosButton", OutboundLinks::kMakerVideoChannel, "Videos", 108, glass, [m] { m->Youtube(); });
    // The two "More games" buttons share one slot: the second starts again from the position saved
    // here. With both earlier links present that is 120 + 14 + 108 + 14 = 256.
    const float otherAt = at;
    m->otherGamesAndroid =
        &link("OtherGamesAndroid", OutboundLinks::kSiblingGooglePlay, "More games", 150, glass, [m] {
             m->OtherGamesClick();
         })->gameObject();
    const float afterOther = at;
    at = otherAt;
    m->otherGamesIphone =
        &link("OtherGamesIphone", OutboundLinks::kSiblingAppStore, "More games", 150, glass, [m] {
             m->MivraAS();
         })->gameObject();
    // The row goes on after the slot if either button took it, here at 256 + 150 + 14 = 420. If
    // neither page is available both values are 256 and the gap closes.
    at = std::max(at, afterOther);
    // No handler is passed because the one it needs calls a component that can only be added once
    // the button exists; the listener is attached just below.
    GameObject* steam =
        &link("PcGameButton", OutboundLinks::kSiblingSteam, "On PC", 96, glass, nullptr)->gameObject();
    auto* brenna = steam->AddComponent<BrennaAd>();
    steam->GetComponent<engine::Button>()->onClick.AddListener([brenna] { brenna->OpenLink(); });

    UiKit::Button(root, "ExitButton", "Exit", {1, 0}, {120, 58}, UiKit::kRed, [m] { m->ExitApp(); })
        ->GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({-90, 52});

    // The lessons again, through their introduction; a replay leaves tutoDone as it is.
    const auto lesson = [m](int tutoNum) {
        // The inner handler copies m and the lesson number, since it runs long after this function
        // has returned. The number is stored before the scene change is requested; without a
        // manager only the scene change happens.
        return [m, tutoNum] {
            if (GameManager::manager) GameManager::manager->tutoNum = tutoNum;
            m->LoadLevelName("tutoMain");
        };
    };
    // Stacked over Exit, clear of the links on every screen shape.
    float up = 126.0f;
    // Each call puts one button above the last. Centres at 126, 198 and 270 with a height of 58
    // leave gaps of 14, and the right edges line up with Exit's, 30 units in from the screen's
    // side.
    const auto lessonLink = [&](const char* name, const char* label, std::function<void()> f) {
        constexpr float kWidth = 230.0f;
        engine::Button* button =
            UiKit::Button(root, name, label, {1, 0}, {kWidth, 58}, UiKit::kPitch, std::move(f));
        button->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-30.0f - kWidth * 0.5f, up});
        button->GetComponentInChildren<engine::Text>()->SetFontSize(21);
        up += 72.0f;
    };
    lessonLink("PenaltyTrainingButton", "Penalty training", lesson(4));
    lessonLink("FreekickLessonsButton", "Free-kick lessons", lesson(1));
    // Copied out of the Builder so that the handler holds the object itself and not a reference to
    // b.
    GameObject* table = b.championsTable;
    lessonLink("ChampionsButton", "Champions", [table] { table->SetActive(true); });
}

// Every team with a title and how many, over the menu.
void BuildChampionsTable(Builder& b, TeamsList& teams) {
    // The dark full-screen panel is the parent of everything here, so switching it on or off shows
    // or hides the whole table. It also carries the Champions component, which is given the rows,
    // the team list and the empty-list message to work with.
    engine::Image* shade = UiKit::Panel(*b.root, "ChampionsTable", {0, 0}, {1, 1}, kShade);
    engine::Image* box = UiKit::Panel(shade->transform(), "ChampionsBox", {0.5f, 0.5f}, {0.5f, 0.5f}, kSolidCard,
                                      28.0f, {-360, -300}, {360, 300});
    Transform& t = box->transform();
    UiKit::Panel(t, "ChampionsTop", {0, 1}, {1, 1}, UiKit::kGold, 0.0f, {28, -5}, {-28, 0});
    Bold(t, "ChampionsTitle", "CHAMPIONS", 36, UiKit::kGold, TextAnchor::MiddleCenter, {0, 0.86f}, {1, 0.98f});
    UiTable* table = UiTable::Create(t, "ChampionsRows", {{"Team", 0.0f}, {"Titles", 140.0f, TextAnchor::MiddleCenter}});
    auto* rect = table->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.05f, 0.2f}, {0.95f, 0.85f});
    auto* champions = shade->gameObject().AddComponent<Champions>();
    champions->rows = table;
    champions->teamsList = &teams;
    // Lies across the middle of the area the rows use, so the message and the filled table are
    // meant to be alternatives.
    champions->noTitles = &UiKit::Label(t, "ChampionsNone", "No titles yet: win a tournament to be the first", 24,
                                        UiKit::kMist, TextAnchor::MiddleCenter, {0.05f, 0.45f}, {0.95f, 0.6f})
                               ->gameObject();
    GameObject* table0 = &shade->gameObject();
    UiKit::Button(t, "ChampionsClose", "OK", {0.5f, 0.1f}, {200, 64}, UiKit::kGold,
                  [table0] { table0->SetActive(false); });
    // Kept for the main page's button and for Build, which moves the panel to the front at the
    // end.
    b.championsTable = table0;
    shade->gameObject().SetActive(false);
}

// Builds one flag of the list, centred on at, which is measured from the grid's top-left corner
// with y going down as negative. The team must not be null, since its number names the objects and
// its design fills the picture.
void BuildTeamCell(Builder& b, Transform& grid, const std::shared_ptr<TeamsScriptable>& team, Vector2 at,
                   Vector2 cell) {
    MenuScript* m = b.menu;
    const std::string n = std::to_string(team->teamNum);
    const Vector2 flag = cell - Vector2(14, 14);
    // A gold plate behind the flag, visible as a rim when switched on. In a phone cell of 100 by
    // 74 the plate is 98 by 72 and the face 92 by 66, leaving 3 units of gold on every side. It is
    // created before the face so that the face covers its middle.
    engine::Image* highlight = UiKit::Panel(grid, "FlagHighlight" + n, {0, 1}, {0, 1}, UiKit::kGold, 8.0f,
                                            at - cell * 0.5f + 1.0f, at + cell * 0.5f - 1.0f);
    highlight->SetRaycastTarget(false);
    highlight->gameObject().SetActive(false);
    // Every cell adds one entry here and one to flagsLockImg, so an index means the same team in
    // both lists and in the team list. Skipping a cell or changing the build order would break
    // that match.
    m->selectedFlagImgs.push_back(&highlight->gameObject());

    engine::Image* face = UiKit::Panel(grid, "Flag" + n, {0, 1}, {0, 1}, {0, 0, 0, 0.35f}, 4.0f,
                                       at - flag * 0.5f - 3.0f, at + flag * 0.5f + 3.0f);
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    engine::Image* holder = UiKit::Panel(face->transform(), "Flag" + n + "Picture", {0.5f, 0.5f},
                                         {0.5f, 0.5f}, {0, 0, 0, 0}, 0.0f, -flag * 0.5f, flag * 0.5f);
    // The picture takes no raycasts, so a tap on the flag reaches the face, which is the button's
    // target.
    holder->SetRaycastTarget(false);
    holder->gameObject().AddComponent<FlagGraphic>()->SetDesign(team->flagImage, flag);
    engine::Image* lock = Padlock(face->transform(), "FlagLock" + n, flag.y * 0.42f);
    lock->gameObject().SetActive(false);
    m->flagsLockImg.push_back(&lock->gameObject());

    // The component shares ownership of the team through ts and holds plain pointers to the menu
    // and the button, which it does not own.
    auto* select = face->gameObject().AddComponent<FlagSelectButtons>();
    select->ts = team;
    select->menuScript = m;
    select->button = button;
}

// The screen has two halves, the flag list on the left and the shown team's card on the right. The
// cells are created once from the list passed in, so teams must be filled before this call; later
// additions would get no cell.
void BuildTeamSelect(Builder& b, const std::vector<std::shared_ptr<TeamsScriptable>>& teams) {
    MenuScript* m = b.menu;
    engine::Image* screen = UiKit::Panel(*b.root, "TeamSelect", {0, 0}, {1, 1}, UiKit::kNavy);
    Transform& t = screen->transform();
    MownBand(t, "TeamSelectPitch", 0.1f);
    UiKit::Panel(t, "TeamSelectStripe", {0, 0.1f}, {1, 0.108f}, {1, 1, 1, 0.5f});
    UiKit::Button(t, "BackButton", "<  Back", {0, 1}, {150, 58}, kChip, [m] { m->CloseTeamSelect(); })
        ->GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({105, -50});
    Bold(t, "TeamSelectTitle", "CHOOSE YOUR TEAM", 40, UiKit::kWhite, TextAnchor::MiddleCenter, {0.2f, 0.86f},
         {0.8f, 0.99f});

    // The flag list: every team, in team-number order.
    const int columns = b.tablet ? 6 : 7;
    const Vector2 cell = b.tablet ? Vector2(92, 64) : Vector2(100, 74);
    // Rounds up so that a part-filled last row still counts. For 37 teams a phone gets (37 + 6) /
    // 7 = 6 rows and a tablet (37 + 5) / 6 = 7. An empty list gives 0 rows and leaves just the
    // margin.
    const int rows = (static_cast<int>(teams.size()) + columns - 1) / columns;
    const Vector2 gridSize{cell.x * static_cast<float>(columns), cell.y * static_cast<float>(rows)};
    const Vector2 gridAnchor = b.tablet ? Vector2(0.04f, 0.83f) : Vector2(0.035f, 0.82f);
    engine::Image* grid = UiKit::Panel(t, "FlagList", gridAnchor, gridAnchor, kSoftWhite, 18.0f,
                                       {-12, -gridSize.y - 12}, {gridSize.x + 12, 12});
    grid->SetRaycastTarget(false);
    // Cells hang from the list's top-left corner, inside its margin.
    engine::Image* cells = UiKit::Panel(grid->transform(), "FlagCells", {0, 1}, {0, 1}, {0, 0, 0, 0}, 0.0f,
                                        {12, -gridSize.y - 12}, {gridSize.x + 12, -12});
    cells->SetRaycastTarget(false);
    for (size_t i = 0; i < teams.size(); ++i) {
        const int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns;
        // Centre of the cell. On a phone, team index 9 falls in column 2, row 1, which gives x =
        // 100 * 2.5 = 250 and y = -74 * 1.5 = -111.
        const Vector2 at{cell.x * (static_cast<float>(c) + 0.5f), -cell.y * (static_cast<float>(r) + 0.5f)};
        BuildTeamCell(b, cells->transform(), teams[i], at, cell);
    }

    // The shown team's card.
    // Beside the list; the tablet's list is narrower and taller, so its card starts further left.
    const Vector2 cardMin{b.tablet ? 0.61f : 0.625f, 0.14f};
    const Vector2 cardMax{0.97f, 0.84f};
    engine::Image* card = UiKit::Panel(t, "TeamCard", cardMin, cardMax, kCard, 26.0f);
    Transform& c = card->transform();
    UiKit::Panel(c, "TeamCardTop", {0.2f, 1}, {0.8f, 1}, kCardEdge, 3.0f, {0, -16}, {0, -10});
    const Vector2 bigFlag = b.tablet ? Vector2(180, 120) : Vector2(240, 160);
    const Vector2 flagAnchor{0.5f, 0.7f};
    m->selectedImage = Flag(c, "SelectedFlag", flagAnchor, bigFlag);
    // Padlock stretches its shade over the parent, so this invisible holder with the flag's exact
    // size keeps the tint on the flag and off the rest of the card.
    engine::Image* lockHolder = UiKit::Panel(c, "SelectedLockHolder", flagAnchor, flagAnchor, {0, 0, 0, 0},
                                             0.0f, -bigFlag * 0.5f, bigFlag * 0.5f);
    lockHolder->SetRaycastTarget(false);
    m->lockImage = Padlock(lockHolder->transform(), "SelectedLock", 56);
    // Half the flag plus room for half an arrow, 36, and a gap. On a phone this is 120 + 54 = 174,
    // so the arrow's inner edge at 138 clears the flag's frame at 124; on a tablet it is 136, with
    // edges at 100 and 94.
    const float arrowX = bigFlag.x * 0.5f + (b.tablet ? 46.0f : 54.0f);
    UiKit::Button(c, "LeftArrow", "<", flagAnchor, {72, 72}, UiKit::kGold, [m] { m->LeftRightButtons(true); })
        ->GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({-arrowX, 0});
    UiKit::Button(c, "RightArrow", ">", flagAnchor, {72, 72}, UiKit::kGold,
                  [m] { m->LeftRightButtons(false); })
        ->GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({arrowX, 0});

    const Vector2 infoMin{0.05f, 0.43f};
    const Vector2 infoMax{0.95f, 0.53f};
    m->selectedName =
        Bold(c, "SelectedName", "", 36, UiKit::kWhite, TextAnchor::MiddleCenter, infoMin, infoMax);
    const Vector2 statsMin{0.05f, 0.29f};
    const Vector2 statsMax{0.95f, 0.43f};
    engine::Image* stats = UiKit::Panel(c, "Stats", statsMin, statsMax, {0, 0, 0, 0});
    stats->SetRaycastTarget(false);
    m->selOverallT = UiKit::Label(stats->transform(), "SelOverall", "", 24, UiKit::kGold,
                                  TextAnchor::MiddleCenter, {0, 0.5f}, {1, 1});
    m->selExpT = UiKit::Label(stats->transform(), "SelExp", "", 24, UiKit::kMist, TextAnchor::MiddleCenter,
                              {0, 0}, {1, 0.5f});

    // Bottom of the card: start, or what it takes to unlock.
    const Vector2 actionAnchor{0.5f, 0.13f};
    // The start button and the buy panel below occupy the same part of the card, so both are
    // handed over for one to be shown at a time.
    m->startButtonO = &UiKit::Button(c, "StartButton", "START", actionAnchor, {320, 86}, UiKit::kPitch, [m] {
                           m->TeamSelectStartButton();
                       })->gameObject();
    engine::Image* buyPanel =
        UiKit::Panel(c, "BuyFlagPanel", {0.03f, 0.03f}, {0.97f, 0.28f}, {0, 0, 0, 0.25f}, 18.0f);
    buyPanel->SetRaycastTarget(false);
    m->buyFlagPanel = &buyPanel->gameObject();
    Transform& bp = buyPanel->transform();
    // Fills the whole buy panel and so overlaps the gems panel and the buy button; it is an
    // alternative to them, not an addition.
    engine::Image* levelPanel = UiKit::Panel(bp, "LevelEnoughPanel", {0, 0}, {1, 1}, {0, 0, 0, 0});
    levelPanel->SetRaycastTarget(false);
    UiKit::Label(levelPanel->transform(), "LevelCaption", "Unlocks at", 22, UiKit::kMist,
                 TextAnchor::MiddleCenter, {0, 0.55f}, {1, 0.95f});
    m->buyLvlT = Bold(levelPanel->transform(), "BuyLevel", "", 36, UiKit::kGold, TextAnchor::MiddleCenter,
                      {0, 0.08f}, {1, 0.6f});
    m->levelEnoughP = &levelPanel->gameObject();

    engine::Image* gemsPanel = UiKit::Panel(bp, "BuyWithGemsPanel", {0, 0}, {0.55f, 1}, {0, 0, 0, 0});
    gemsPanel->SetRaycastTarget(false);
    UiKit::Label(gemsPanel->transform(), "HaveCaption", "You have", 18, UiKit::kMist,
                 TextAnchor::MiddleCenter, {0, 0.55f}, {0.5f, 0.95f});
    m->youHaveGemsT = Bold(gemsPanel->transform(), "YouHaveGems", "", 30, UiKit::kWhite,
                           TextAnchor::MiddleCenter, {0, 0.08f}, {0.5f, 0.58f});
    UiKit::Label(gemsPanel->transform(), "PriceCaption", "Price", 18, UiKit::kMist, TextAnchor::MiddleCenter,
                 {0.5f, 0.55f}, {1, 0.95f});
    m->youNeedGemsT = Bold(gemsPanel->transform(), "YouNeedGems", "", 30, {0.35f, 0.85f, 0.95f, 1},
                           TextAnchor::MiddleCenter, {0.5f, 0.08f}, {1, 0.58f});
    m->buyWithGemsP = &gemsPanel->gameObject();
    const Vector2 buySize = b.tablet ? Vector2(136, 64) : Vector2(180, 72);
    // A child of the buy panel and not of the gems panel, so hiding buyWithGemsP leaves the button
    // visible. It has its own reference for that reason.
    m->buyButtonO = &UiKit::Button(bp, "BuyButton", "BUY", {0.78f, 0.5f}, buySize, UiKit::kGold, [m] {
                         m->BuyButtonClick();
                     })->gameObject();

    m->teamSelect = &screen->gameObject();
    screen->gameObject().SetActive(false);
}

// Needs no data when built: both flags are handed over without a design. The panel stays inactive
// until a search shows it.
void BuildQuickSearch(Builder& b) {
    MenuScript* m = b.menu;
    engine::Image* panel = UiKit::Panel(*b.root, "QuickWait", {0, 0}, {1, 1}, UiKit::kNavy);
    Transform& t = panel->transform();
    MownBand(t, "QuickPitch", 0.3f);
    UiKit::Panel(t, "QuickLine", {0, 0.3f}, {1, 0.31f}, {1, 1, 1, 0.6f});
    Bold(t, "QuickTitle", "FINDING AN OPPONENT", 44, UiKit::kWhite, TextAnchor::MiddleCenter, {0, 0.8f},
         {1, 0.94f});
    UiKit::Label(t, "QuickHint", "Quick match: one decisive set piece in stoppage time", 24, UiKit::kMist,
                 TextAnchor::MiddleCenter, {0, 0.73f}, {1, 0.8f});
    const Vector2 flag{270, 180};
    m->quickPlayer = Flag(t, "QuickPlayerFlag", {0.27f, 0.5f}, flag);
    m->quickOpponent = Flag(t, "QuickOpponentFlag", {0.73f, 0.5f}, flag);
    engine::Image* vs =
        UiKit::Panel(t, "Versus", {0.5f, 0.5f}, {0.5f, 0.5f}, UiKit::kGold, 55.0f, {-55, -55}, {55, 55});
    Bold(vs->transform(), "VersusText", "VS", 44, UiKit::kNavy, TextAnchor::MiddleCenter);
    UiKit::Label(t, "QuickSearching", "Searching . . .", 28, UiKit::kWhite, TextAnchor::MiddleCenter,
                 {0, 0.08f}, {1, 0.2f});
    // A ring of dots over the "Searching" line, its bright one running round while the search lasts.
    auto* search = panel->gameObject().AddComponent<QuickSearchAnimation>();
    // Must come after quickOpponent is assigned, since the pointer is copied here.
    search->opponent = m->quickOpponent;
    constexpr int kDots = 10;
    constexpr float kRing = 24.0f;
    for (int i = 0; i < kDots; ++i) {
        // Using sine for x and cosine for y starts the ring at the top and goes clockwise: dot 0
        // is at (0, 24), dot 1 at about (14.1, 19.4) and dot 5 at (0, -24).
        const float a = 6.2831853f * static_cast<float>(i) / kDots;
        const Vector2 at{std::sin(a) * kRing, std::cos(a) * kRing};
        engine::Image* dot = UiKit::Panel(t, "SearchDot", {0.5f, 0.26f}, {0.5f, 0.26f},
                                          QuickSearchAnimation::kDotOff, 6.0f, at - Vector2(6, 6), at + Vector2(6, 6));
        dot->SetRaycastTarget(false);
        // The dots all carry the same name, so this list is how they are told apart; its order is
        // their order round the ring.
        search->dots.emplace_back(dot);
    }
    m->quickSearch = search;
    m->quickWaitP = &panel->gameObject();
    panel->gameObject().SetActive(false);
}

// One box serves every message: the text starts empty and is reached through dialogueT. OK goes
// through DialogueClose and does not hide the panel directly, so the menu script decides what
// closing does.
void BuildDialogue(Builder& b) {
    MenuScript* m = b.menu;
    engine::Image* shade = UiKit::Panel(*b.root, "Dialogue", {0, 0}, {1, 1}, kShade);
    engine::Image* box = UiKit::Panel(shade->transform(), "DialogueBox", {0.5f, 0.5f}, {0.5f, 0.5f},
                                      kSolidCard, 28.0f, {-330, -140}, {330, 140});
    UiKit::Panel(box->transform(), "DialogueTop", {0, 1}, {1, 1}, UiKit::kGold, 0.0f, {28, -5}, {-28, 0});
    m->dialogueT = UiKit::Label(box->transform(), "DialogueText", "", 30, UiKit::kWhite,
                                TextAnchor::MiddleCenter, {0.06f, 0.4f}, {0.94f, 0.92f});
    UiKit::Button(box->transform(), "DialogueOk", "OK", {0.5f, 0.2f}, {200, 70}, UiKit::kGold,
                  [m] { m->DialogueClose(); });
    m->dialogueO = &shade->gameObject();
    shade->gameObject().SetActive(false);
}

}  // namespace

void MainMenuLayout::Build(GameObject& root, bool tablet) {
    GameObject* canvasObject = UiKit::Canvas("MenuCanvas", 0, &root.transform());
    // Only the tablet replaces the canvas's reference size. Unit sizes on this menu are measured
    // against it, which is why several pages carry separate tablet numbers.
    if (tablet) canvasObject->GetComponent<engine::CanvasScaler>()->SetReferenceResolution({1024.0f, 768.0f});

    // Built inactive so MenuScript wakes with every reference in place.
    GameObject* scriptObject = GameObject::Create("MenuScript", &root.transform());
    scriptObject->SetActive(false);
    // Shared by the menu script and the table of champions, both of which keep a plain pointer to
    // it.
    auto* teams = scriptObject->AddComponent<TeamsList>();
    // Filled now rather than when the list wakes: the team cells below hold on to the rows.
    if (GameManager::manager) teams->teams = GameManager::manager->career.teams;
    auto* menu = scriptObject->AddComponent<MenuScript>();
    menu->canvas = canvasObject->GetComponent<engine::Canvas>();
    menu->teamsList = teams;
    menu->dancingShooterP = FrontendTemplates::DancingShooter();
    // The tablet's screen is narrower for its height, so the figure stands closer to the middle.
    menu->dancingShooterPosition = tablet ? engine::Vector3(1.35f, 0, 0) : engine::Vector3(1.75f, 0, 0);
    auto* music = scriptObject->AddComponent<engine::AudioSource>();
    // No clip is set yet, so the source must not start by itself.
    music->playOnAwake = false;
    music->loop = true;
    music->volume = 0.6f;
    // The theme (made once per run) is handed over when the menu starts.
    menu->menuMusic = music;

    // Lives only for the calls below. The pages keep pointers to the menu and the canvas objects,
    // not to this struct.
    Builder b{menu, tablet, &canvasObject->transform()};
    BuildChampionsTable(b, *teams);
    BuildMainPage(b);
    BuildTeamSelect(b, teams->teams);
    BuildQuickSearch(b);
    BuildDialogue(b);
    BuildCover(b);
    // Built first for the main page's button; drawn over every page.
    b.championsTable->transform().SetAsLastSibling();
    // Waking the script any earlier would let it run with page references still null.
    scriptObject->SetActive(true);
}

}  // namespace game
