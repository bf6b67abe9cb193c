/*
 * Serves parsed template documents by name, reading a file on first request and answering from the
 * cache afterwards; a failed read is not cached, so it is tried again.
 */
#include "engine/scene/TemplateLibrary.h"

#include "engine/scene/SceneLoader.h"

namespace gw {

const nlohmann::json* TemplateLibrary::find(const std::string& name, LoadError& error) {
    if (auto it = cache_.find(name); it != cache_.end()) return &it->second;
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name.find("..") != std::string::npos) {
        error.file = name;
        error.message = "not a template name (letters, digits, '_' and '-' only)";
        return nullptr;
    }
    nlohmann::json doc;
    if (!SceneLoader::readJsonFile(pathOf(name), doc, error)) return nullptr;
    // std::map never moves its entries, so the returned pointer stays valid as more templates are
    // cached.
    auto [it, inserted] = cache_.emplace(name, std::move(doc));
    (void)inserted;
    return &it->second;
}

bool TemplateLibrary::exists(const std::string& name) const {
    if (cache_.count(name)) return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(pathOf(name), ec);
}

} // namespace gw
