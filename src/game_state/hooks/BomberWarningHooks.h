#pragma once
// BomberWarningHooks: the in-mission notices (ExtraItemADs on "GP_Manager") as a suicide
// bomber (Suicide) sees them.

namespace gw {

class BomberWarningHooks {
public:
    virtual ~BomberWarningHooks() = default;

    // Slide in the bomber warning (TextExtraWarning, with its sound); it hides itself 3 s
    // later (scaled time). Each call shows it again.
    virtual void ExtraTextShow_in() = 0;

protected:
    BomberWarningHooks() = default;
    BomberWarningHooks(const BomberWarningHooks&) = default;
    BomberWarningHooks& operator=(const BomberWarningHooks&) = default;
};

} // namespace gw
