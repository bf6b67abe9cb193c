#pragma once
// StoredIndex: turns a number read from the saved progress into a position in a list of the
// scene. The store can be edited by hand, so a stored star value, gun level or slot may lie
// outside its list: the nearest valid position is used instead, the first such lookup per
// list and value is logged, and the stored value itself is left alone.

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace gw {

class StoredIndex {
public:
    // `value` held within 0..size - 1; -1 (logged once) for an empty list. `what` names the
    // list and where the value came from, for the log line.
    int clamp(long long value, std::size_t size, std::string_view what);

private:
    std::set<std::pair<std::string, long long>, std::less<>> reported_;
};

} // namespace gw
