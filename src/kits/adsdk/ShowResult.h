#pragma once
// How an advert ended, as the advertising SDK reports it to the show callback.

#include <functional>
#include <optional>
#include <string_view>

namespace gw {

enum class ShowResult { Finished, Skipped, Failed };

// Called once per show, on the main thread, on a frame after the show was asked for.
// Callbacks that reach a component should hold a Ref to it, not a raw pointer.
using ShowCallback = std::function<void(ShowResult)>;

std::string_view showResultName(ShowResult result);
// "finished", "skipped", "failed" (any case), as settings write them; empty otherwise.
std::optional<ShowResult> parseShowResult(std::string_view text);

} // namespace gw
