#pragma once

#include <memory>

#include "engine/core/Template.h"
#include "game/core/FootballerData.h"

namespace engine {
class Transform;
}

namespace game {

class ShooterController;

// A footballer template: shared designer data that squads reorder and read without spawning, and
// the builder that makes a live footballer from it. Copies share the data, like references to
// one template asset.
class FootballerTemplate {
public:
    FootballerTemplate() = default;
    explicit FootballerTemplate(std::shared_ptr<const FootballerData> record) : data(std::move(record)) {}

    explicit operator bool() const { return data != nullptr; }
    const FootballerData* operator->() const { return data.get(); }
    const FootballerData& Data() const { return *data; }
    bool operator==(const FootballerTemplate& other) const { return data == other.data; }

    // The builder for engine::Instantiate: the body (model, animator, pitch roles) when one is
    // set, then the footballer's data on its ShooterController.
    engine::Template AsTemplate() const;
    // Instantiates under parent and returns the new footballer.
    ShooterController* Spawn(engine::Transform* parent) const;

    // The scenes give footballers their bodies; without them a footballer is a data holder.
    static void SetBodyTemplates(engine::Template outfield, engine::Template keeper);

private:
    std::shared_ptr<const FootballerData> data;
};

}  // namespace game
