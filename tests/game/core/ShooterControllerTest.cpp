/*
 * Checks how a single footballer behaves over a match and how he looks. Match tests spawn a
 * ShooterController from a template, set its public state, call AnotherMinute, AddRatings or
 * AddTiredness, and read back the rating, stamina and minutes. Appearance tests first check the
 * pure number-to-object mappings, then the same choices on a spawned body and in the look handed
 * to the rig. A headless engine with a fixed seed owns the spawned objects and makes the random
 * stamina draws repeatable.
 */
#include <gtest/gtest.h>

#include "engine/animation/HumanoidLook.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/FootballerAppearance.h"
#include "game/core/ShooterController.h"
#include "tests/game/core/SquadSamples.h"

namespace game {
namespace {

class TeamsFootballer : public ::testing::Test {
protected:
    TeamsFootballer() { engine::Log::SetQuiet(true); }
    ~TeamsFootballer() override { engine::Log::SetQuiet(false); }

    // Gives a footballer who is already on the pitch, because minutes count only while isPlaying
    // is set. The engine owns the object, so callers keep just the reference.
    ShooterController& Make(bool keeper = false) {
        ShooterController* s = test::Footballer(keeper ? 1 : 9, 10.0f, keeper).Spawn(nullptr);
        s->isPlaying = true;
        return *s;
    }

    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 7, .seeded = true}};
};

TEST_F(TeamsFootballer, RatingShowsFromTheFifteenthMinuteOnThePitch) {
    ShooterController& s = Make();
    s.ratingValue = 7.9f;
    // Fourteen calls stop one minute short of the threshold, so the single call after the checks
    // is the one that reveals the rating. The 7.9 then shows as 7: the text drops the fraction and
    // does not round.
    for (int minute = 1; minute <= 14; ++minute) s.AnotherMinute();
    EXPECT_EQ(s.ratingStr, "-");
    EXPECT_FALSE(s.isPlayed);
    s.AnotherMinute();
    EXPECT_EQ(s.ratingStr, "7");
    EXPECT_TRUE(s.isPlayed);
    EXPECT_FLOAT_EQ(s.playedTimeCounter, 15.0f);
}

TEST_F(TeamsFootballer, MinutesDoNotCountOffThePitchSentOffOrInjured) {
    struct Case {
        const char* name;
        bool playing, red, injured;
    };
    // The sent-off and injured cases keep isPlaying true, so it is the card or the injury alone
    // that stops the count. A stamina of 1 at the end means that no tiring was applied either.
    for (const Case& c : {Case{"on the bench", false, false, false}, Case{"sent off", true, true, false},
                          Case{"injured", true, false, true}}) {
        SCOPED_TRACE(c.name);
        ShooterController& s = Make();
        s.isPlaying = c.playing;
        s.isRedCard = c.red;
        s.isInjury = c.injured;
        for (int minute = 0; minute < 20; ++minute) s.AnotherMinute();
        EXPECT_FLOAT_EQ(s.playedTimeCounter, 0.0f);
        EXPECT_FLOAT_EQ(s.tiredValue, 1.0f);
        EXPECT_EQ(s.ratingStr, "-");
    }
}

TEST_F(TeamsFootballer, StaminaDropsAMinuteAtMostByTheRoleLimit) {
    for (const bool keeper : {true, false}) {
        SCOPED_TRACE(keeper ? "keeper" : "outfield");
        ShooterController& s = Make(keeper);
        const float limit =
            keeper ? ShooterController::kKeeperMinuteTiring : ShooterController::kOutfieldMinuteTiring;
        float largest = 0.0f;
        // Each minute's loss is a random draw, so one call proves little. Over 300 calls each drop
        // is held under the limit, and the largest one shows that the limit of this role is in use
        // and not a smaller one.
        for (int minute = 0; minute < 300; ++minute) {
            const float before = s.tiredValue;
            s.AnotherMinute();
            const float drop = before - s.tiredValue;
            EXPECT_GE(drop, 0.0f);
            // The small margin absorbs float rounding, since the drop is the difference of two
            // stored values and not the draw itself.
            EXPECT_LE(drop, limit + 1e-6f);
            largest = std::max(largest, drop);
        }
        // The draws do reach near the limit, so the limit is the one in force.
        EXPECT_GT(largest, limit * 0.9f);
    }
}

TEST_F(TeamsFootballer, RatingsAreCappedAtTen) {
    ShooterController& s = Make();
    s.ratingValue = 8.5f;
    // 8.5 + 3.0 would be 11.5 and is stored as 10. The later -2.5 therefore starts from 10 and
    // gives 7.5; a cap applied only on display would leave 9.0.
    s.AddRatings(3.0f);
    EXPECT_FLOAT_EQ(s.ratingValue, 10.0f);
    s.AddRatings(-2.5f);
    EXPECT_FLOAT_EQ(s.ratingValue, 7.5f);
}

TEST_F(TeamsFootballer, TeamTirednessTakesUpToAFifthUnlessOutOfTheGame) {
    ShooterController& s = Make();
    // A team tiredness of 100 takes 0.2 from full stamina, and 0 takes nothing. After the red card
    // the same 100 leaves the value at 0.8.
    s.AddTiredness(100.0f);
    EXPECT_FLOAT_EQ(s.tiredValue, 0.8f);
    s.AddTiredness(0.0f);
    EXPECT_FLOAT_EQ(s.tiredValue, 0.8f);
    s.isRedCard = true;
    s.AddTiredness(100.0f);
    EXPECT_FLOAT_EQ(s.tiredValue, 0.8f);
}

TEST(TeamsAppearance, ShoeMaterialFollowsTheOverallBands) {
    // Each band is tested at both of its ends, for example 92 and 90 for material 2. The bands
    // differ in width, from two ratings (93 to 94) to sixty (0 to 59), so a change to one
    // threshold shows up as a wrong neighbour.
    const std::pair<int, int> cases[] = {{99, 0},  {95, 0},  {94, 1},  {93, 1},  {92, 2}, {90, 2}, {89, 3},
                                         {87, 3},  {86, 4},  {83, 4},  {82, 5},  {80, 5}, {79, 6}, {77, 6},
                                         {76, 7},  {74, 7},  {73, 8},  {70, 8},  {69, 9}, {68, 9}, {67, 10},
                                         {65, 10}, {64, 11}, {60, 11}, {59, 12}, {0, 12}};
    for (const auto& [overall, material] : cases) {
        EXPECT_EQ(FootballerAppearance::ShoeMaterialFor(overall), material) << "overall " << overall;
    }
}

TEST(TeamsAppearance, HairAndBeardChoicesPickTheirObjects) {
    FootballerAppearance a;
    // Type 0 and negative types show no hair, given as -1. Other types are one above the object
    // index, and types past the last object fall back to it, so 5 shows object 1.
    const std::pair<int, int> hair[] = {{-1, -1}, {0, -1}, {1, 0}, {2, 1}, {5, 1}};
    for (const auto& [type, shown] : hair) {
        a.hairTypeNum = type;
        EXPECT_EQ(a.ShownHair(), shown) << "hair type " << type;
    }
    struct Beard {
        int type;
        bool first, second;
    };
    // Types 1 and 2 show one beard object each and 3 shows both. Values outside 0 to 3 show none,
    // unlike hair, where a number that is too high still picks the last object.
    for (const Beard& b : {Beard{0, false, false}, Beard{1, true, false}, Beard{2, false, true},
                           Beard{3, true, true}, Beard{4, false, false}, Beard{-1, false, false}}) {
        a.beardTypeNum = b.type;
        EXPECT_EQ(a.BeardShown(0), b.first) << "beard type " << b.type;
        EXPECT_EQ(a.BeardShown(1), b.second) << "beard type " << b.type;
    }
}

// A stand-in body: a model with two hair and two beard objects, a wall-man role and a pitch part.
struct TestRole : engine::Component {};

void BuildBody(engine::GameObject& object) {
    auto* s = object.AddComponent<ShooterController>();
    // The hair and beard objects hang under this mesh, so they are hidden, scaled and removed
    // along with it.
    engine::GameObject* mesh = engine::GameObject::Create("Mesh", &object.transform());
    s->mesh = mesh;
    for (int i = 0; i < 2; ++i) {
        s->hairTypes[static_cast<size_t>(i)] = engine::GameObject::Create("Hair", &mesh->transform());
        s->beardTypes[static_cast<size_t>(i)] = engine::GameObject::Create("Beard", &mesh->transform());
    }
    s->wallMan = object.AddComponent<TestRole>();
    s->pitchParts.emplace_back(object.AddComponent<TestRole>());
}

TEST_F(TeamsFootballer, ABodyIsDressedOnCreationAndStrippedToADataHolder) {
    // Both slots get the same builder, so the body is the same whichever of the two the template
    // picks.
    FootballerTemplate::SetBodyTemplates(engine::Template{"Body", BuildBody},
                                         engine::Template{"Body", BuildBody});
    auto data = std::make_shared<FootballerData>();
    data->overall = 88;
    data->heightVal = 1.9f;
    data->appearance.hairTypeNum = 2;
    data->appearance.beardTypeNum = 1;
    ShooterController* s = FootballerTemplate(data).Spawn(nullptr);
    // The body templates are static and outlive this test. They are cleared before the first fatal
    // assertion, which would otherwise return early and leave them set for later tests.
    FootballerTemplate::SetBodyTemplates({}, {});
    ASSERT_NE(s, nullptr);
    // An overall of 88 lies in the 87 to 89 band, which gives shoe material 3.
    EXPECT_EQ(s->shoesNum, 3);
    EXPECT_FLOAT_EQ(s->tempFloatForScale, 1.9f * 1.105f * 0.5f);
    ASSERT_TRUE(s->mesh);
    EXPECT_FALSE(s->mesh->activeSelf());  // shown when he enters play
    EXPECT_FLOAT_EQ(s->mesh->transform().localScale().x, s->tempFloatForScale);
    EXPECT_FALSE(s->hairTypes[0]->activeSelf());
    EXPECT_TRUE(s->hairTypes[1]->activeSelf());
    EXPECT_TRUE(s->beardTypes[0]->activeSelf());
    EXPECT_FALSE(s->beardTypes[1]->activeSelf());

    s->DeactivateAllOthers();
    // The removals are checked after a frame has run. By then the mesh and wall-man references
    // test false and both TestRole components are gone, while the controller stays as the holder
    // of the data.
    eng.Step();
    EXPECT_FALSE(s->mesh);
    EXPECT_FALSE(s->wallMan);
    EXPECT_TRUE(s->pitchParts.empty());
    EXPECT_EQ(s->gameObject().GetComponents<TestRole>().size(), 0u);
    EXPECT_NE(s->gameObject().GetComponent<ShooterController>(), nullptr);
}

TEST_F(TeamsFootballer, AKeeperShedsItsPitchPartsButHasNoWallManToDrop) {
    engine::GameObject* object = engine::GameObject::Create("Keeper");
    auto* s = object->AddComponent<ShooterController>();
    s->isKeeper = true;
    auto* wall = object->AddComponent<TestRole>();
    // The wall-man role and the pitch part have the same component type, so the count of one left
    // at the end shows that exactly one of them was removed.
    s->wallMan = wall;
    s->pitchParts.emplace_back(object->AddComponent<TestRole>());
    s->DeactivateAllOthers();
    eng.Step();
    EXPECT_TRUE(s->wallMan);  // only outfield footballers drop the wall-man role
    EXPECT_EQ(object->GetComponents<TestRole>().size(), 1u);
}

TEST_F(TeamsFootballer, TheRigGetsTheFootballersLookInTheTeamsKit) {
    // The footballer's choice numbers are passed to the rig's palettes, so the sizes must agree; a
    // change on one side alone stops the build here.
    static_assert(FootballerAppearance::kSkinTones == engine::HumanoidLook::kSkinToneCount);
    static_assert(FootballerAppearance::kHairColors == engine::HumanoidLook::kHairColourCount);
    static_assert(FootballerAppearance::kShoeMaterials == engine::HumanoidLook::kShoeMaterialCount);
    auto data = std::make_shared<FootballerData>();
    data->num = 14;
    data->overall = 91;
    data->appearance = {.skinToneNum = 4,
                        .eyeColorNum = 1,
                        .hairTypeNum = 2,
                        .hairColorNum = 3,
                        .beardColorNum = 1,
                        .beardTypeNum = 3};
    ShooterController* s = FootballerTemplate(data).Spawn(nullptr);
    const engine::Vector4 shirt{0.1f, 0.2f, 0.9f, 1.0f}, numbers{1, 1, 1, 1};
    const auto look = s->ToRigAppearance<engine::HumanoidLook>(shirt, numbers, "MTR");
    EXPECT_EQ(look.skinTone, engine::HumanoidLook::SkinTone(4));
    EXPECT_EQ(look.eyeColour, FootballerAppearance::EyeColor(1));
    // The rig receives the choice number itself, 2, and not the object index 1 that ShownHair
    // gives for it.
    EXPECT_EQ(look.hairType, 2);
    EXPECT_EQ(look.hairColour, engine::HumanoidLook::HairColour(3));
    EXPECT_EQ(look.beardType, 3);
    EXPECT_EQ(look.beardColour, engine::HumanoidLook::HairColour(1));
    EXPECT_EQ(look.shirtColour, shirt);
    EXPECT_EQ(look.backNumber, 14);
    EXPECT_EQ(look.emblem, "MTR");
    EXPECT_EQ(look.shoeMaterial, 2);
    EXPECT_FALSE(look.longSleevesAndGloves);
    // Out-of-range choices in a mod still give a look the rig can draw.
    data->appearance = {.hairTypeNum = 7, .beardTypeNum = 9};
    const auto odd =
        FootballerTemplate(data).Spawn(nullptr)->ToRigAppearance<engine::HumanoidLook>(shirt, numbers, "");
    // Hair type 7 is brought down to 2, the last one there is, while beard type 9 becomes 0, no
    // beard.
    EXPECT_EQ(odd.hairType, 2);
    EXPECT_EQ(odd.beardType, 0);
}

}  // namespace
}  // namespace game
