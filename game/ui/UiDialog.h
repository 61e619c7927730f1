#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

// A yes-or-no question over the whole screen. It has its own canvas above the screens' ones, and
// a shade that catches every touch behind the panel. Answering closes it first and then runs that
// answer's callback once. Buttons are "<name>Yes" and "<name>No", the text "<name>Question".
class UiDialog : public engine::Component {
public:
    static constexpr int kSortOrder = 100;

    // Built closed.
    static UiDialog* Create(const std::string& name = "Dialog", int sortOrder = kSortOrder);

    // Opens with the question. Asking again while open replaces the question and the callbacks;
    // the replaced ones never run.
    void Ask(std::string_view question, std::function<void()> onYes, std::function<void()> onNo = {});
    bool IsOpen() const;
    // Closes without an answer: neither callback runs.
    void Close();
    std::string_view Question() const;
    // Renames the two answers (a pause menu's "Resume" and "Leave"); they keep their names.
    void SetAnswers(std::string_view yes, std::string_view no);

private:
    void Answer(bool yes);

    engine::Ref<engine::Text> question;
    engine::Ref<engine::Text> yesLabel;
    engine::Ref<engine::Text> noLabel;
    std::function<void()> onYes;
    std::function<void()> onNo;
};

}  // namespace game
