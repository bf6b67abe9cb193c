#pragma once
// ComputerHooks: what the kit's weapon calls on a computer objective (ComputerDestroy).

namespace gw {

class ComputerHooks {
public:
    virtual ~ComputerHooks() = default;

    // A shot hit the object carrying the computer. The first call destroys it and counts
    // one extra task; later calls change nothing.
    virtual void FireAtComputer() = 0;

protected:
    ComputerHooks() = default;
    ComputerHooks(const ComputerHooks&) = default;
    ComputerHooks& operator=(const ComputerHooks&) = default;
};

} // namespace gw
