#pragma once
// BarrelGeneratorHooks: what a repeatable explosive barrel of the kit calls, once per
// explosion, on the barrel generator (explosivesgenerator) of the object tagged "generator".
// A scene without that object simply has no generator; the barrel skips the call.

namespace gw {

class BarrelGeneratorHooks {
public:
    virtual ~BarrelGeneratorHooks() = default;

    // Request the next barrel: each call brings back exactly one barrel, 10 s (scaled time)
    // later, until the generator's list is used up.
    virtual void GenerateBarrelaftersometime() = 0;

protected:
    BarrelGeneratorHooks() = default;
    BarrelGeneratorHooks(const BarrelGeneratorHooks&) = default;
    BarrelGeneratorHooks& operator=(const BarrelGeneratorHooks&) = default;
};

} // namespace gw
