// The one installed platform behind Plat().
#include "Platform.h"

int EventPumpDepth = 0;

namespace {
NullPlatform gNull;
Platform* gCurrent = &gNull;
}  // namespace

Platform& Plat() { return *gCurrent; }
void SetPlatform(Platform* p) { gCurrent = p ? p : &gNull; }
