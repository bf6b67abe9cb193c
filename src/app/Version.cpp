/*
 * Joins the program name and GW_VERSION into one literal at compile time.
 */
#include "app/Version.h"

namespace gw {
const char* versionText() { return "gravewatch " GW_VERSION; }
}
