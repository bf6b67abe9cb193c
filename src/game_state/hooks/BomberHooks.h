#pragma once
// BomberHooks: what the kit's weapon calls on a suicide bomber (Suicide) when a shot hits
// an object on layer 23.

namespace gw {

class BomberHooks {
public:
    virtual ~BomberHooks() = default;

    // Detonate: the mission is lost as if the bomber had reached the player, wherever it is.
    virtual void Attack() = 0;

protected:
    BomberHooks() = default;
    BomberHooks(const BomberHooks&) = default;
    BomberHooks& operator=(const BomberHooks&) = default;
};

} // namespace gw
