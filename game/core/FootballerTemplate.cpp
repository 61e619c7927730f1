/*
 * Builds live footballers from shared data: a body chosen by role, then the data on its
 * controller. The two bodies are shared by all templates and looked up when a footballer is built,
 * so setting them later still affects templates made earlier.
 */
#include "game/core/FootballerTemplate.h"

#include "engine/core/GameObject.h"
#include "game/core/ShooterController.h"

namespace game {

namespace {
engine::Template& OutfieldBody() {
    static engine::Template body;
    return body;
}
engine::Template& KeeperBody() {
    static engine::Template body;
    return body;
}
}  // namespace

void FootballerTemplate::SetBodyTemplates(engine::Template outfield, engine::Template keeper) {
    OutfieldBody() = std::move(outfield);
    KeeperBody() = std::move(keeper);
}

engine::Template FootballerTemplate::AsTemplate() const {
    // The builder holds its own share of the data, so it stays valid after this object is gone.
    std::shared_ptr<const FootballerData> record = data;
    const std::string name = record ? record->actorName : std::string("Footballer");
    return engine::Template{name, [record](engine::GameObject& object) {
                                if (!record) return;
                                const engine::Template& body =
                                    record->isKeeper ? KeeperBody() : OutfieldBody();
                                // The body is built first because it may bring its own
                                // ShooterController; a second one is added only if it did not.
                                if (body) body.build(object);
                                auto* footballer = object.GetComponent<ShooterController>();
                                if (!footballer) footballer = object.AddComponent<ShooterController>();
                                footballer->SetData(*record);
                            }};
}

ShooterController* FootballerTemplate::Spawn(engine::Transform* parent) const {
    if (!data) return nullptr;
    engine::GameObject* object = engine::Instantiate(AsTemplate(), parent);
    return object->GetComponent<ShooterController>();
}

}  // namespace game
