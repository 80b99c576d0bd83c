// What the server's mail messages do to the mail windows and the bird: the list of letters
// (message 62), letters to read (70), mail notices (63) and the organisation letter (152).
#pragma once

#include <string>

// The listed letters become the message's records; the list shows unless a letter is being
// read or written.
void ShowMailList(const std::string& payload);
// The letters being read become the message's records and the read window shows the first; a
// message without a whole letter changes nothing.
void ShowMailLetters(const std::string& payload);
// The bird flies in for a waiting letter (a player's letter also clears its system flag) or
// rests without one.
void SetMailWaiting(bool waiting, bool fromPlayer);
// Message 152: the organisation's write window opens, or its writing ends for lack of money.
void OpenOrgMail();
void EndOrgMailWriting();
