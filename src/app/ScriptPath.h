#pragma once
// Object paths of scripts:
//   /A/B/C   the root object A of any loaded scene (kept-alive objects included, first match
//            in load order), then children by name, inactive ones included
//   Name     what GameObject::Find returns: the first active object of that name
//   Name[k]  the k-th active object of that name (from 0), in the same order

#include <string>
#include <string_view>

namespace gw {

class GameObject;

// The object a path names, or nullptr with `error` saying what was not found.
GameObject* resolveScriptPath(std::string_view path, std::string& error);

} // namespace gw
