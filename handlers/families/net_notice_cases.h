// The cases of family 93, each reading its body from the shared reader where the dispatcher
// left it. Shared by the dispatcher's files only.
#pragma once

#include <string>

class TNetCommon_Read;

void NetNoticeEffectRefused(TNetCommon_Read& r);
void NetNoticeEffectsChanged(TNetCommon_Read& r);
void NetNoticeUseRefused(TNetCommon_Read& r);
void NetNoticeEffectFlags(TNetCommon_Read& r);

// A notice on the strip, colour 0.
void NoticeLine(const std::string& text);
