/*
 * Clicks the Button on its own object when a bound key is pressed. Start() writes the key into the
 * label once, so a later rebinding does not show there, while Update() polls InputActions and
 * holds presses back while a modal window is in the way.
 */
#include "engine/input/KeyButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModalWindow.h"
#include "engine/ui/Text.h"

namespace gw {

GW_REGISTER_COMPONENT(KeyButton)

void KeyButton::describe(TypeBuilder<KeyButton>& t) {
    t.field("action", &KeyButton::action).field("labelPath", &KeyButton::labelPath);
}

void KeyButton::Start() {
    if (labelPath.empty() || action.empty()) return;
    GameObject* label = nullptr;
    // Only direct children are searched, and the first with the name wins.
    for (std::size_t i = 0; i < gameObject()->childCount() && !label; ++i)
        if (gameObject()->child(i)->name() == labelPath) label = gameObject()->child(i);
    Text* text = label ? label->GetComponent<Text>().get() : nullptr;
    if (!text) return;
    const std::string key = Engine::current().service<InputRouter>().keyLabel(action);
    if (key.empty()) return;
    // With the key "P", a label "Pause" becomes "Pause [P]".
    baseLabel_ = text->text;
    text->text = baseLabel_ + " [" + key + "]";
}

void KeyButton::Update() {
    if (action.empty() || !Engine::current().service<InputActions>().pressed(action)) return;
    if (ModalWindow::AnyOpen()) {
        const ModalWindow* mine = ModalWindow::Enclosing(*gameObject());
        // A window opened in frame 100 lets its buttons answer from frame 101 on.
        if (!mine || mine->openedAtFrame() >= Engine::current().clock().frameCount()) return;
    }
    if (auto button = GetComponent<Button>()) button->Click();
}

} // namespace gw
