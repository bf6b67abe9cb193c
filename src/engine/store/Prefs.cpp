/*
 * Each call looks up the current Engine's service anew and forwards to its store, so no reference
 * is kept here between calls. A write changes memory at once and reaches the file when the service
 * commits.
 */
#include "engine/store/Prefs.h"

#include "engine/core/Engine.h"
#include "engine/store/PrefsService.h"

namespace gw {

namespace {

PrefsStore& store() {
    return Engine::current().service<PrefsService>().store();
}

} // namespace

int Prefs::GetInt(std::string_view key, int def) {
    return store().getInt(key, def);
}

void Prefs::SetInt(std::string_view key, int value) {
    store().setInt(key, value);
}

float Prefs::GetFloat(std::string_view key, float def) {
    return store().getFloat(key, def);
}

void Prefs::SetFloat(std::string_view key, float value) {
    store().setFloat(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    return store().hasKey(key);
}

void Prefs::DeleteAll() {
    store().deleteAll();
}

} // namespace gw
