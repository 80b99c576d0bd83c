// Message 181 and its four neighbours: the two-person practice invitation, resting outdoors, the
// siege calendar and seat booking, quizzes and lantern riddles, auction queries and lists,
// forced renaming and rankings (181); the top-ten board (57); the server's lists for the shared
// list window (115, 121, 144).
#pragma once

#include <string>

// Twb_StageCtrl.HandleMiscVornForms.
void HandleMiscVornForms(const std::string& payload);
// The forced-rename input's continuation: a good name goes out as [148][18][name]; a refused one
// is told and asked again, with no way to cancel.
void AskForcedRename(bool confirmed, const std::string& text);
// Twb_StageCtrl.HandleTenBoard: ignored while the board is open.
void HandleTenBoard(const std::string& payload);
void ForwardToVornMenu115(const std::string& payload);
void ForwardToVornMenu121(const std::string& payload);
void ForwardToVornMenu144(const std::string& payload);
