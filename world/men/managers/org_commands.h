// The organisation commands' confirm procedures: the command panel's dialogs call them with the
// OK flag and what was typed (a name, a number, or "n@#@" + name + the second input, n being the
// name's length in bytes). Each checks the input, tells a refusal on the message line (a
// forbidden word in a message box) and otherwise sends its one request. Cancel does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/globals.h"

// A typed name: [68][player id:4] for a known player.
void OrgNominate(bool ok, const std::string& name);
// A new organisation's name, sent as typed: [69][name].
void OrgFound(bool ok, const std::string& name);
// The leadership to a known player other than the own one: [71][player id:4].
void OrgHandOver(bool ok, const std::string& name);
// A known player in no organisation: the line "招收讯息已送出" and [78][player id:4].
void OrgRecruit(bool ok, const std::string& name);
// The answer to a join request of a known player: [79][1 or 0][player id:4].
void OrgAnswerJoin(bool accept, const std::string& name);
// "n@#@" + name + rank 2..5: [72][player id:4][rank:1] for a member of the own organisation, or
// [72][0:4][rank:1][name] for a name the client does not know.
void OrgSetRank(bool ok, const std::string& text);
// "n@#@" + name + title for one of the fifteen ranked members: [77][player id:4][title].
void OrgGiveTitle(bool ok, const std::string& text);
// "ViewRank" sends [81][2]; any other choice does nothing.
void OrgRankMenu(const std::string& choice);
// "ViewRule" sends [81][3] while the request rate allows; "ChangeRank" opens the member input
// for a rank with OrgSetRank as its continuation.
void OrgRuleMenu(const std::string& choice);
// The treasury: [73][1][amount:4] draws, [73][2][amount:4] donates; a negative amount (the
// number prompt's answer to an empty input) sends nothing.
void OrgDrawTreasury(bool ok, int32_t amount);
void OrgDonateTreasury(bool ok, int32_t amount);
// A positive bid for the chosen territory 0..9: [146][2][territory:1][amount:8].
void OrgBidTerritory(bool ok, int32_t amount);
