/*
 * Turns device events into actions and UI pointer calls, and decides whether the mouse is captured
 * for looking. handle() passes keys, pad buttons, triggers and unclaimed wheel notches to setKey,
 * which tracks each key's state, and applyKey then recomputes the bound actions in InputActions.
 * Touches go to the UI, as do left clicks while the mouse is free. beginFrame() settles the
 * capture and adds right-stick look; endFrame() clears the key edges and arms the releases of keys
 * that went down and up too quickly for a frame to see.
 */
#include "engine/input/InputRouter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputActions.h"
#include "engine/ui/ModalWindow.h"
#include "engine/ui/UIService.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {
constexpr float kStickLookPoints = 14.0f; // look units per frame at full right-stick tilt
constexpr int kBackWindowFrames = 3;      // frames for the back key's window to appear
constexpr const char* kPlayerName = "FPS Player";

// These four are combined into the move vector by applyKey and are not sent as buttons.
bool isMovementAction(std::string_view action) {
    return action == "forward" || action == "backward" || action == "left" || action == "right";
}
bool isPadKey(std::string_view key) { return key.rfind("Pad ", 0) == 0; }
// Buttons outside 1..3 are folded in, so button 5 counts as "Mouse3".
std::string mouseKey(int button) { return "Mouse" + std::to_string(std::clamp(button, 1, 3)); }
} // namespace

InputRouter::InputRouter(Engine& engine) : engine_(engine) {}

bool InputRouter::keyHeld(std::string_view name) const {
    auto it = keys_.find(std::string(name));
    return it != keys_.end() && it->second.held;
}
bool InputRouter::keyPressed(std::string_view name) const {
    auto it = keys_.find(std::string(name));
    return it != keys_.end() && it->second.pressed;
}
bool InputRouter::keyReleased(std::string_view name) const {
    auto it = keys_.find(std::string(name));
    return it != keys_.end() && it->second.released;
}

// Prefers the first bound key that is not on the pad or mouse; failing that the first key of any
// kind, or "" when nothing is bound.
std::string InputRouter::keyLabel(std::string_view action) const {
    const auto& keys = bindings_.keysFor(action);
    for (const std::string& k : keys)
        if (!isPadKey(k) && k.rfind("Mouse", 0) != 0 && k.rfind("Wheel", 0) != 0) return k;
    return keys.empty() ? std::string() : keys.front();
}

void InputRouter::handle(const InputEvent& e) {
    // Due releases go out before the new event; otherwise a fresh press of the same key would find
    // it still held and be ignored as a repeat.
    if (lateReady_) flushLateReleases();
    if (onEvent) onEvent(e);
    switch (e.kind) {
    case InputEventKind::MouseMotion:
        pointer_ = e.position;
        if (e.delta != glm::vec2(0.f)) touchMode_ = false;
        if (captured_) {
            // Event y grows downward and look y upward, so a motion of (3, -5) adds (3, 5).
            engine_.service<InputActions>().addLook(InputSource::Keyboard, {e.delta.x, -e.delta.y});
        } else if (uiOwnsMouse_) {
            // Pointer -1 is the mouse; fingers are numbered from 0 in handleTouch.
            engine_.service<UIService>().pointerMove(-1, e.position);
        }
        break;
    case InputEventKind::MouseButton:
        touchMode_ = false;
        handleMouseButton(e);
        break;
    case InputEventKind::MouseWheel: {
        if (e.delta.y == 0.f) break;
        // Over a scrolling list the free mouse's wheel scrolls it; elsewhere it is a key.
        if (!captured_ && engine_.service<UIService>().scroll(pointer_, e.delta.y)) break;
        const std::string name = e.delta.y > 0.f ? "WheelUp" : "WheelDown";
        setKey(name, true);
        setKey(name, false); // a notch is one frame's press
        break;
    }
    case InputEventKind::Key:
    case InputEventKind::PadButton:
        if (e.down) touchMode_ = false;
        if (e.down && captured_) {
            // The back key frees the mouse at once but leaves wantCapture_ set, so that beginFrame
            // can take the mouse back if a window opens and later closes. The key itself still
            // goes on to setKey below.
            const auto& back = bindings_.keysFor("back");
            if (std::find(back.begin(), back.end(), e.name) != back.end()) {
                setCaptured(false);
                backFrames_ = kBackWindowFrames;
            }
        }
        setKey(e.name, e.down);
        break;
    case InputEventKind::PadAxis: {
        InputActions& actions = engine_.service<InputActions>();
        switch (e.axis) {
        case PadAxis::LeftX: leftStick_.x = e.value; break;
        // Pads report y down as positive, so a stick pushed up (-1) becomes forward (+1). The
        // right stick is stored as reported and flipped in beginFrame.
        case PadAxis::LeftY: leftStick_.y = -e.value; break;
        case PadAxis::RightX: rightStick_.x = e.value; break;
        case PadAxis::RightY: rightStick_.y = e.value; break;
        // Triggers act as keys, down above half travel. Moving from 0.6 to 0.9 gives no second
        // press, as setKey ignores a key already held.
        case PadAxis::LeftTrigger: setKey("Pad LeftTrigger", e.value > 0.5f); break;
        case PadAxis::RightTrigger: setKey("Pad RightTrigger", e.value > 0.5f); break;
        }
        actions.setMove(InputSource::Controller, leftStick_);
        break;
    }
    case InputEventKind::Touch:
        touchMode_ = true;
        handleTouch(e);
        break;
    }
}

void InputRouter::handleMouseButton(const InputEvent& e) {
    pointer_ = e.position;
    if (e.button != 1) {
        setKey(mouseKey(e.button), e.down); // aim and friends: keys whether captured or not
        return;
    }
    UIService& ui = engine_.service<UIService>();
    if (e.down) {
        if (captured_) {
            setKey("Mouse1", true);
            return;
        }
        // The UI has first claim on a free click, and a press it takes keeps the moves and the
        // release until the button goes up.
        if (ui.pointerDown(-1, e.position)) {
            uiOwnsMouse_ = true;
            return;
        }
        // A click into the world: take the mouse for looking, if there is play to look at.
        swallowLeftUp_ = true;
        if (captureAllowed()) {
            wantCapture_ = true;
            // Cancels a running back-key countdown, which would make the next beginFrame free the
            // mouse again.
            backFrames_ = 0;
            setCaptured(true);
        }
        return;
    }
    if (uiOwnsMouse_) {
        uiOwnsMouse_ = false;
        ui.pointerUp(-1, e.position);
        return;
    }
    // The release paired with a click into the world is dropped, whether or not that click took
    // the mouse.
    if (swallowLeftUp_) {
        swallowLeftUp_ = false;
        return;
    }
    setKey("Mouse1", false);
}

void InputRouter::handleTouch(const InputEvent& e) {
    UIService& ui = engine_.service<UIService>();
    if (e.phase == TouchPhase::Down) {
        if (fingers_.count(e.finger) != 0) return;
        // Takes the lowest number not in use: with 0 and 2 down, the next finger is 1.
        int pointer = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == pointer; })) ++pointer;
        fingers_[e.finger] = pointer;
        ui.pointerDown(pointer, e.position);
        return;
    }
    auto it = fingers_.find(e.finger);
    // Moves and ups of a finger with no recorded down are ignored.
    if (it == fingers_.end()) return;
    if (e.phase == TouchPhase::Move) {
        ui.pointerMove(it->second, e.position);
    } else {
        ui.pointerUp(it->second, e.position);
        fingers_.erase(it);
    }
}

void InputRouter::setKey(const std::string& name, bool down) {
    KeyState& k = keys_[name];
    if (down) {
        if (k.held) return;
        k.held = true;
        k.pressed = true;
        k.unseen = true;
        std::erase(lateReleases_, name); // down again before its late release
    } else {
        if (!k.held) return;
        // For a key tapped between two frames, the up is queued and `held` stays true through the
        // next frame, so components polling it do not miss the tap.
        if (k.unseen) { // no frame saw it down yet: it stays down for one
            if (std::find(lateReleases_.begin(), lateReleases_.end(), name) == lateReleases_.end()) lateReleases_.push_back(name);
            return;
        }
        k.held = false;
        k.released = true;
    }
    applyKey(name);
}

void InputRouter::applyKey(const std::string& name) {
    InputActions& actions = engine_.service<InputActions>();
    bool moved = false;
    for (const auto& [action, keys] : bindings_.all()) {
        if (std::find(keys.begin(), keys.end(), name) == keys.end()) continue;
        if (isMovementAction(action)) {
            moved = true;
            continue;
        }
        // Recomputed from all the action's keys, not just the changed one, so letting go of one of
        // two held keys keeps the action down. Mouse and wheel names count as keyboard.
        bool keyboard = false, pad = false;
        for (const std::string& key : keys)
            if (keyHeld(key)) (isPadKey(key) ? pad : keyboard) = true;
        actions.setButton(action, InputSource::Keyboard, keyboard);
        actions.setButton(action, InputSource::Controller, pad);
    }
    if (!moved) return;
    auto axis = [&](std::string_view action) {
        const auto& keys = bindings_.keysFor(action);
        return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return keyHeld(k); }) ? 1.f : 0.f;
    };
    glm::vec2 m(axis("right") - axis("left"), axis("forward") - axis("backward"));
    // Keeps diagonals no faster than straight movement: right and forward give (1, 1), length
    // 1.41, scaled to about (0.71, 0.71).
    const float length = std::sqrt(m.x * m.x + m.y * m.y);
    actions.setMove(InputSource::Keyboard, length > 1.f ? m / length : m);
}

void InputRouter::flushLateReleases() {
    lateReady_ = false;
    const std::vector<std::string> due = std::move(lateReleases_);
    lateReleases_.clear();
    for (const std::string& name : due) {
        KeyState& k = keys_[name];
        // Must be cleared first, or setKey would queue the name again instead of releasing it.
        k.unseen = false;
        setKey(name, false);
    }
}

bool InputRouter::hasPlayer() const { return static_cast<bool>(GameObject::Find(kPlayerName)); }

bool InputRouter::captureAllowed() const { return playerOpen_ && !ModalWindow::AnyOpen() && hasPlayer(); }

void InputRouter::setCaptured(bool captured) {
    // beginFrame calls this every frame; the check limits the callback and the Mouse1 release to
    // real changes.
    if (captured == captured_) return;
    captured_ = captured;
    engine_.service<InputActions>().setPointerCaptured(captured);
    if (!captured) setKey("Mouse1", false); // a held trigger lets go with the mouse
    if (onCaptureChanged) onCaptureChanged(captured);
}

void InputRouter::beginFrame() {
    if (lateReady_) flushLateReleases();
    const bool player = hasPlayer();
    // Without a player the wish to capture is forgotten, so a new player needs a fresh click.
    if (!player) wantCapture_ = false;
    const bool modal = ModalWindow::AnyOpen();
    if (modal) {
        // The countdown runs 3, 2, 1, 0 over three frames. A window open at one of these checks
        // stops it with wantCapture_ intact; if none appears, the wish is dropped and the mouse
        // stays free until a click.
        backFrames_ = 0; // the back key opened a window: looking comes back when it closes
    } else if (backFrames_ > 0 && --backFrames_ == 0) {
        wantCapture_ = false;
    }
    setCaptured(wantCapture_ && player && playerOpen_ && !modal && backFrames_ == 0);
    // A held stick sends no new events, so its look is added every frame: half tilt right gives
    // 0.5 * 14 = 7 units.
    if (rightStick_ != glm::vec2(0.f))
        engine_.service<InputActions>().addLook(InputSource::Controller, glm::vec2(rightStick_.x, -rightStick_.y) * kStickLookPoints);
}

void InputRouter::endFrame() {
    for (auto& [name, k] : keys_) {
        k.pressed = false;
        k.released = false;
        k.unseen = false;
    }
    // Queued releases become due only after a frame has ended, which gives that frame its chance
    // to see the key down.
    lateReady_ = !lateReleases_.empty();
}

void InputRouter::releaseAll() {
    lateReleases_.clear();
    lateReady_ = false;
    std::vector<std::string> held;
    for (auto& [name, k] : keys_) {
        // Cleared so that the releases below take effect at once instead of being queued.
        k.unseen = false;
        if (k.held) held.push_back(name);
    }
    for (const std::string& name : held) setKey(name, false);
    leftStick_ = rightStick_ = glm::vec2(0.f);
    engine_.service<InputActions>().setMove(InputSource::Controller, leftStick_);
    if (auto* ui = engine_.findService<UIService>()) ui->releaseAll();
    fingers_.clear();
    uiOwnsMouse_ = swallowLeftUp_ = false;
    wantCapture_ = false; // back from elsewhere, a click takes the mouse again
    setCaptured(false);
}

void InputRouter::sceneUnloading(Scene&) {
    // The UI lets go of its captures with the scene; a press it owned ends with it.
    uiOwnsMouse_ = false;
    // Fingers still on the screen are forgotten, and handleTouch ignores their later moves and
    // ups.
    fingers_.clear();
}

} // namespace gw
