// How a chat line goes out, for the control bar's chat line and the war HUD's: the 2,000 ms gap,
// the masking of forbidden words, the unconscious and jail refusals, the channel's request with
// its water cost, the echo in the message log.
#pragma once

#include <cstdint>
#include <string>

class Twb_Editor;

// The last text sent on the all channel and how often it went again.
struct ChatRepeatGuard {
  std::string lastText;
  uint8_t repeats = 0;
};

// The control bar sends by the connection's chat mode; the war HUD by its own channel table,
// whose party and organisation lines cost water and whose all line may repeat only once.
enum class ChatLineRules : uint8_t { kControlBar, kWarHud };

struct ChatLineState {
  Twb_Editor& input;
  int32_t channel = 0;
  int32_t partner = 0;  // the whisper partner's id, 0 none
  uint32_t& lastSend;   // the time of the last send attempt, ms
  ChatRepeatGuard& guard;
  ChatLineRules rules = ChatLineRules::kControlBar;
};

// The Enter of a chat line. True when the line goes to the history (sent, or refused with a
// notice that still takes it); false when it stays in the input.
bool SendChatText(const ChatLineState& line);

// The control bar's channel pop-up at its own place.
void OpenChannelPopup();
