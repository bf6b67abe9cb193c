#pragma once
// Prefs: the saved progress as the game calls it, on the current Engine's PrefsService.
// A missing key reads as the default; a key stored as the other kind reads as the default
// (with one warning per key); writing a key as the other kind replaces it. Writes are saved at
// the end of the frame. Main thread only; an Engine must exist.

#include <string_view>

namespace gw {

class Prefs {
public:
    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float def = 0.f);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteAll();
};

} // namespace gw
