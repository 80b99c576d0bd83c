// The talk window of dialogue battles: the speaker's portrait, name and line at the bottom of
// the screen while a talk line is shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class TLUMEK_Fight;

enum class TalkPortrait : uint8_t { kOwnFace, kOwnFigure, kNpcPicture, kNpcFigure };

struct TalkView {
  TalkPortrait portrait = TalkPortrait::kOwnFace;
  uint16_t number = 0;  // the NPC's portrait or figure number
  std::string name;     // the speaker's name as shown, without the colon
  uint32_t textId = 0;
};

// What the window shows of the current talk line; none outside the dialogue battle kinds, while
// no line is shown, or for a talk index past the table.
std::optional<TalkView> CurrentTalkView(const TLUMEK_Fight& fight, bool lineShown);
void DrawTalkWindow(const TLUMEK_Fight& fight, bool lineShown);
