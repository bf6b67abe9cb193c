#pragma once
// Toggle: an on/off switch. Its listeners (onValueChanged, the new state as a bool) hear
// every change of state, whether a click or code made it; setting the state it already has
// is no change. `graphic` (usually the check mark) is enabled while on. The submit key on a
// focused toggle flips it, as a click does.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <functional>

namespace gw {

class Graphic;

class Toggle : public Selectable {
    GW_COMPONENT(Toggle, Selectable)
public:
    static void describe(TypeBuilder<Toggle>& t);

    UIEvent onValueChanged{ValueKind::Bool};
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    // Without telling the listeners (for restoring a saved state quietly).
    void setIsOnWithoutNotify(bool on);
    int addListener(std::function<void(bool)> listener);

    void onPointerClick(const PointerEvent& e) override;
    void onSubmit() override;

protected:
    void Awake() override;

private:
    void showGraphic() const;
    bool isOn_ = true;
};

} // namespace gw
