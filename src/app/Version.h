#pragma once

namespace gw {
// "gravewatch X.Y.Z"
const char* versionText();
}
