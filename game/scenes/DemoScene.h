#pragma once

namespace game {

// The engine showcase: a footballer runs up and strikes a ball into a net that gives, under
// floodlights, again and again. Open it with --scene Demo.
class DemoScene {
public:
    static constexpr const char* kName = "Demo";
    static void Build();
};

}  // namespace game
