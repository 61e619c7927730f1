/*
 * Builds the match statistics panel and writes the current figures onto it. One table, kCountRows,
 * ties each caption to its two counts and two text fields; Create walks it to make the rows and
 * ShowStatistic walks it again to fill them. Possession is handled apart, because it is worked out
 * from the match's minutes at the moment of showing. The panel does not follow the counts by
 * itself: a changed count appears at the next ShowStatistic.
 */
#include "game/manager/Statistics.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/manager/ManagerMatchSeam.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiProgressBar.h"

namespace game {

using engine::TextAnchor;
using engine::Vector2;

namespace {

// Must equal the entries of kCountRows plus one. Row divides the height by it, so a new count
// without a higher number here would push the possession row into the footer.
constexpr int kRows = 8;          // seven counts and the possession
constexpr float kHeader = 0.16f;  // of the panel's height, for the flags and the title
constexpr float kFooter = 0.06f;  // for the possession bar

// Borrowed pointers to the two figures of a row, handed back so that Create can store them in the
// matching fields.
struct RowLabels {
    engine::Text* t1;
    engine::Text* t2;
};

// One row: team 1's figure on the left, what it counts in the middle, team 2's on the right.
RowLabels Row(engine::Transform& root, int index, const char* caption) {
    // The rows share what header and footer leave: 0.78 / 8 = 0.0975 of the height each. Row 0
    // runs from 0.84 down to 0.7425, and row 7 ends at 0.06, right on top of the footer.
    const float step = (1.0f - kHeader - kFooter) / static_cast<float>(kRows);
    const float top = 1.0f - kHeader - step * static_cast<float>(index);
    const std::string id = "StatRow" + std::to_string(index);
    // Odd rows get a fully transparent band, which makes the stripes. The band is still created,
    // as it is the parent of the row's labels.
    engine::Image* band =
        UiKit::Panel(root, id, {0, top - step}, {1, top},
                     index % 2 ? engine::Vector4(0, 0, 0, 0) : UiKit::kSlate, 8.0f, {12, 2}, {-12, -2});
    band->SetRaycastTarget(false);
    engine::Transform& row = band->transform();
    engine::Text* name = UiKit::Label(row, id + "Caption", caption, 20, UiKit::kMist,
                                      TextAnchor::MiddleCenter, {0.25f, 0}, {0.75f, 1});
    UiKit::ShrinkToLine(*name, 12);
    RowLabels labels{
        UiKit::Label(row, id + "T1", "0", 22, UiKit::kWhite, TextAnchor::MiddleLeft, {0, 0}, {0.25f, 1}),
        UiKit::Label(row, id + "T2", "0", 22, UiKit::kWhite, TextAnchor::MiddleRight, {0.75f, 0}, {1, 1})};
    // Both figures get the same margins and may shrink to size 12, so a long number stays on one
    // line in its quarter of the row.
    for (engine::Text* figure : {labels.t1, labels.t2}) {
        figure->SetBold(true);
        figure->rectTransform()->SetOffsetMin({14, 0});
        figure->rectTransform()->SetOffsetMax({-14, 0});
        UiKit::ShrinkToLine(*figure, 12);
    }
    return labels;
}

using TextField = engine::Ref<engine::Text> Statistics::*;
using Count = int Statistics::*;

// The counts the panel shows, in its order; the possession row follows them.
const struct {
    const char* caption;
    // Pointers to members rather than to values, so the one constant table serves whichever
    // Statistics object it is applied to.
    Count t1, t2;
    TextField t1T, t2T;
} kCountRows[] = {
    {"Goals", &Statistics::t1Score, &Statistics::t2Score, &Statistics::t1ScoreT, &Statistics::t2ScoreT},
    {"Attacks", &Statistics::team1Att, &Statistics::team2Att, &Statistics::t1AttT, &Statistics::t2AttT},
    {"On Target", &Statistics::team1OnTarget, &Statistics::team2OnTarget, &Statistics::t1OnTargetT,
     &Statistics::t2OnTargetT},
    {"Corners", &Statistics::team1Corners, &Statistics::team2Corners, &Statistics::t1CornersT,
     &Statistics::t2CornersT},
    {"Offsides", &Statistics::team1Offsides, &Statistics::team2Offsides, &Statistics::t1OffsideT,
     &Statistics::t2OffsideT},
    {"Yellow Cards", &Statistics::team1YellowCards, &Statistics::team2YellowCards, &Statistics::t1YellowCardT,
     &Statistics::t2YellowCardT},
    {"Red Cards", &Statistics::team1RedCards, &Statistics::team2RedCards, &Statistics::t1RedCardT,
     &Statistics::t2RedCardT},
};

}  // namespace

Statistics* Statistics::Create(engine::Transform& parent, const std::string& name) {
    engine::Image* panel = UiKit::Panel(parent, name, {0, 0}, {1, 1}, UiKit::kNavyGlass, 16.0f);
    engine::Transform& root = panel->transform();
    const Vector2 flag{54, 36};
    // The offset is half the flag's width plus 20, so 47 units, with the sign turned round for
    // team 2 on the right. The object names are what the match controller's painting relies on.
    FlagGraphic::Create(root, "t1IconOnStatistic", {0, 1 - kHeader * 0.5f}, flag, {20 + flag.x * 0.5f, 0});
    FlagGraphic::Create(root, "t2IconOnStatistic", {1, 1 - kHeader * 0.5f}, flag, {-20 - flag.x * 0.5f, 0});
    engine::Text* title = UiKit::Label(root, name + "Title", "Match Stats", 24, UiKit::kGold,
                                       TextAnchor::MiddleCenter, {0.25f, 1 - kHeader}, {0.75f, 1});
    title->SetBold(true);
    UiKit::ShrinkToLine(*title, 14);

    // The component sits on the panel's own object, so placing or hiding that object acts on the
    // whole panel.
    auto* stats = panel->gameObject().AddComponent<Statistics>();
    int index = 0;
    for (const auto& line : kCountRows) {
        const RowLabels labels = Row(root, index++, line.caption);
        stats->*line.t1T = labels.t1;
        stats->*line.t2T = labels.t2;
    }
    // After the loop index is 7, the last of the eight rows.
    const RowLabels possession = Row(root, index, "Possession");
    stats->t1BallPossT = possession.t1;
    stats->t2BallPossT = possession.t2;
    // Under the possession row, team 1's share from the left.
    UiProgressBar* bar = UiProgressBar::Create(root, name + "PossessionBar", UiKit::kGold);
    auto* barRect = bar->GetComponent<engine::RectTransform>();
    barRect->SetAnchors({0, 0}, {1, kFooter});
    barRect->SetOffsetMin({26, 4});
    barRect->SetOffsetMax({-26, 0});
    stats->possessionBar = bar;
    // Has to come after the text fields and the bar are stored. No match is bound to the new
    // component yet, so this first call takes the branch without one.
    stats->ShowStatistic();
    return stats;
}

std::string Statistics::PossessionText(float percent) {
    // Sixteen characters hold the percent sign, the longest int and the terminator.
    char text[16];
    // The cast cuts and does not round, and each side is cut on its own: a split of 39.5 and 60.5
    // reads %39 and %60.
    std::snprintf(text, sizeof text, "%%%02d", static_cast<int>(percent));
    return text;
}

void Statistics::ShowStatistic() {
    for (const auto& line : kCountRows) {
        UiKit::Write(this->*line.t1T, std::to_string(this->*line.t1));
        UiKit::Write(this->*line.t2T, std::to_string(this->*line.t2));
    }
    // The minutes with an attack count for neither side there, so they fall to team 2's share.
    if (managerModeMatch)
        UpdatePossession(managerModeMatch->GetTeam1HasBallMinutes(), managerModeMatch->GetTimeCount());
    else
        UpdatePossession(0, 0.0f);
    // Reads the shares that UpdatePossession has just set, so these lines must stay below it.
    UiKit::Write(t1BallPossT, PossessionText(team1BallPossession));
    UiKit::Write(t2BallPossT, PossessionText(team2BallPossession));
    // The bar takes a fraction where the text takes a percentage: 39 becomes 0.39.
    if (possessionBar) possessionBar->SetValue(team1BallPossession / 100.0f);
}

}  // namespace game
