#pragma once
// AdPresenter: puts a shown advert in front of the player and reports how it ended.
// The stand-in's own presenter ends every advert at once with the configured result;
// a visible advert (a full-screen countdown) implements this interface and calls `done`
// when the player closes or skips it. `done` may be called at once or on a later frame,
// exactly once.

#include "kits/adsdk/ShowResult.h"

#include <string_view>

namespace gw {

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void present(std::string_view placement, ShowCallback done) = 0;
};

} // namespace gw
