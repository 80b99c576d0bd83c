// The single messages that belong to no larger family: the dialogue text, the bounty-hunter
// licence, an object's events, intimidation, card top-ups, the disc question, points to fee
// and a few role flags, the contest sign-up, begging and alms; and the strong box's rent.
#pragma once

#include <cstdint>
#include <string>

void HandleTalkForm(const std::string& payload);         // 94
void HandleHunterLicence(const std::string& payload);    // 116
void HandleEventPack(const std::string& payload);        // 125
void HandleIntimidation(const std::string& payload);     // 127
void HandleCardTopUpResult(const std::string& payload);  // 146
void HandleDiscOwnerQuery(const std::string& payload);   // 148
void HandlePointsToFee(const std::string& payload);      // 157
void HandleRaceMessage(const std::string& payload);      // 169
void HandleBegResult(const std::string& payload);        // 178

// The continuation of the strong box's rent question: OK pays when the money covers the rent.
void PayMonthlyRent(bool confirmed, int32_t rent);
// The continuation of the points-to-fee question: OK asks the server to switch.
void AnswerPointsToFee(bool confirmed);
