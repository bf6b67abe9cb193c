#pragma once
// TemplateRef: names a template asset (assets/templates/NAME.json). Written "#NAME" in
// scene files; the loader checks that the template exists.

#include <string>

namespace gw {

struct TemplateRef {
    std::string name;
    bool valid() const { return !name.empty(); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

} // namespace gw
