/*
 * Gives the squad tests a made-up squad, a headless engine with a seeded random source, and
 * helpers that act as a finger. A test builds its objects first, with BuildScreen or with Squad()
 * and a panel of its own. Tap and Drag then find controls by name and step the engine, so that the
 * effects have landed when they return. Results are read from the team's own list or from the
 * events file in a temporary folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"
#include "game/core/ShooterController.h"
#include "game/core/TeamController.h"
#include "game/scenes/KickedOffMatch.h"
#include "game/squad/Formation.h"
#include "game/squad/FormationBuilder.h"
#include "game/squad/FormationFootballer.h"
#include "game/squad/FormationTable.h"
#include "game/squad/TacticPlayerButton.h"
#include "game/squad/Tactics.h"
#include "game/squad/TacticsBuilder.h"
#include "game/squad/TempoSlider.h"
#include "game/ui/UiKit.h"
#include "tests/game/core/EventsFile.h"
#include "tests/game/core/TempFolder.h"

namespace game::test {

// Sixteen outfield footballers numbered 2 to 17 (slots 0-3 and the bench's first two defenders,
// 4-7 and 12-13 midfielders, 8-9 and 14-15 forwards) and keepers 1 and 18. Each is strongest in
// his own position: 80 + his line, 70 in the next, 60 two lines away.
inline std::shared_ptr<const SquadData> SampleSquad() {
    // 0 is a defender, 1 a midfielder and 2 a forward; the same numbers index posPowers.
    static const int kMainPos[16] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2};
    auto squad = std::make_shared<SquadData>();
    auto make = [](int num, int mainPos, bool keeper) {
        auto data = std::make_shared<FootballerData>();
        data->actorName = (keeper ? "Keeper " : "Player ") + std::to_string(num);
        data->num = num;
        data->mainPos = mainPos;
        // Number 2, a defender, gets 80, 70 and 60; number 6, a midfielder, 71, 81 and 71; number
        // 10, a forward, 62, 72 and 82.
        for (int p = 0; p < 3; ++p) data->posPowers[static_cast<size_t>(p)] = 80 + mainPos - 10 * std::abs(p - mainPos);
        data->overall = data->posPowers[static_cast<size_t>(mainPos)];
        data->isKeeper = keeper;
        // The skills follow from the shirt number, so a test can work out what a row has to show.
        // Number 12 gets penalty 12, shot 16 and free kick 13, and has both flags, as 12 divides
        // by 3 and by 4.
        data->penaltyPower = static_cast<float>(num);
        data->shootPower = 10.0f + static_cast<float>(num) * 0.5f;
        data->freekickPower = static_cast<float>(num % 7) + 8.0f;
        data->canShootTopOfWall = num % 3 == 0;
        data->canTrivela = num % 4 == 0;
        return FootballerTemplate(data);
    };
    for (int i = 0; i < 16; ++i) squad->shooters.push_back(make(i + 2, kMainPos[i], false));
    squad->keeper = make(1, 0, true);
    squad->keeper2 = make(18, 0, true);
    squad->formationSortNum = 2;
    return squad;
}

// A headless screen with the player's main list, the tactic panel (with its own list) and a match
// that has kicked off, wired as the match screen wires them; the events go to a file.
class SquadFixture : public ::testing::Test {
protected:
    SquadFixture() {
        engine::Log::SetQuiet(true);
        engine::Screen::SetSize(1280, 720, 96.0f);
        std::string error;
        // EXPECT, because a fatal assertion cannot be used in a constructor.
        EXPECT_TRUE(eng.GetEvents().Open(EventsPath(), &error)) << error;
    }
    ~SquadFixture() override { engine::Log::SetQuiet(false); }

    TeamController& Squad(std::shared_ptr<const SquadData> data = SampleSquad()) {
        engine::GameObject* object = engine::Instantiate(TeamController::PrefabFor("Squad", std::move(data)));
        auto* team = object->GetComponent<TeamController>();
        team->CreateShooterList(false, 0.0f);
        return *team;
    }

    // The match screen: main list on the left, the tactic panel over everything. inMatch false
    // builds the hub's panel alone.
    void BuildScreen(bool inMatch = true) {
        team = &Squad();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Transform& canvas = UiKit::Canvas("Canvas", 10)->transform();
        tactics = TacticsBuilder::Build(canvas, "Tactics");
        panelList = tactics->formation;
        tactics->teamController = team;
        if (inMatch) {
            engine::Image* area = UiKit::Panel(canvas, "MainArea", {0.02f, 0.02f}, {0.45f, 0.95f}, {0, 0, 0, 0});
            // The tactic panel was built first; moving this area to the front of the canvas's
            // children has it drawn earlier, so the panel covers it.
            area->transform().SetSiblingIndex(0);
            mainList = FormationBuilder::Build(area->transform(), "Main", true);
            match = engine::GameObject::Create("Match")->AddComponent<KickedOffMatch>();
            match->team = team;
            match->tactics = tactics;
            match->lists = {mainList, panelList};
            tactics->managerModeCont = match;
            tactics->tempoSlider->managerModeMatch = match;
            for (Formation* f : {mainList, panelList}) f->managerModeCont = match;
            mainList->tactics = tactics;
            // Each list is told of the other, so that both count a substitution made in either.
            // The links are in place before SetStartFormation is called.
            mainList->PlayerFormationTacticFinder(*panelList);
            panelList->PlayerFormationTacticFinder(*mainList);
            mainList->SetStartFormation(*team);
        } else {
            // mainList and match stay null on this path, so tests of the hub's panel keep to
            // tactics and panelList.
            tactics->loadoutTactic = true;
            panelList->loadOutFormation = true;
        }
        panelList->SetStartFormation(*team);
        tactics->LineupButtonSorting(*team);
        eng.Step(2);
    }

    void OpenPanel() {
        tactics->Open();
        eng.Step(2);
        engine::Canvas::ForceUpdateCanvases();
    }

    // A finger on the named control, and off it a frame later.
    void Tap(const std::string& name) {
        engine::Canvas::ForceUpdateCanvases();
        // A missing control fails here but leaves only this helper, so the test itself goes on.
        ASSERT_TRUE(engine::UiTest::Click(name)) << name;
        eng.Step(3);
    }

    static engine::Vector2 CenterOf(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go ? go->GetComponent<engine::RectTransform>()->GetWorldRect().center() : engine::Vector2(0.0f);
    }

    void DragPoints(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::InjectTouch(0, engine::PointerAction::Down, from);
        eng.Step(1);
        // Six equal moves, one to a frame, the last exactly on the target: from x 100 to 400 the
        // finger passes 150, 200, 250 and so on.
        for (int i = 1; i <= 6; ++i) {
            engine::Input::InjectTouch(0, engine::PointerAction::Move, from + (to - from) * (static_cast<float>(i) / 6.0f));
            eng.Step(1);
        }
        engine::Input::InjectTouch(0, engine::PointerAction::Up, to);
        eng.Step(2);
    }
    void Drag(const std::string& from, const std::string& to) {
        // CenterOf reads the rectangles, so the layout has to be up to date first; a test that
        // calls DragPoints itself has to see to this.
        engine::Canvas::ForceUpdateCanvases();
        DragPoints(CenterOf(from), CenterOf(to));
    }
    // Tactic button of an outfield slot, or of keeper slot k.
    static std::string BoardButton(int slot) { return "TacticsButton" + std::to_string(FormationTable::ButtonOfSlot(slot)); }

    std::vector<int> Shirts() const {
        std::vector<int> out;
        for (const auto& f : team->shootersList) out.push_back(f->num);
        return out;
    }
    int ShirtAt(int slot) const { return team->shootersList[static_cast<size_t>(slot)]->num; }

    std::vector<nlohmann::json> Events(const std::string& kind) const { return EventsOfKind(EventsPath(), kind); }
    std::vector<std::string> Messages() const { return MessagesIn(EventsPath()); }
    std::string EventsPath() const { return (folder.path / "events.jsonl").string(); }

    // Declared before eng, so it is destroyed after it: the folder outlives the engine that writes
    // its events there.
    TempFolder folder;
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
    // Squad() returns the team without storing it, so a test that skips BuildScreen has to set
    // this itself.
    TeamController* team = nullptr;
    Tactics* tactics = nullptr;
    Formation* panelList = nullptr;
    Formation* mainList = nullptr;
    KickedOffMatch* match = nullptr;
};

}  // namespace game::test
