// Organisations (messages 78 to 92): founding, recommendation, joining, leaving, expulsion,
// ranks, titles, leader handover and recall, funds, and the rules, rank and online-member
// windows. Each takes one message's payload; a payload too short for a field it reads, a
// negative player id or an organisation the client does not hold where a record is needed is a
// RangeError that drops the rest of the message.
#pragma once

#include <string>

void HandleOrgRecommend(const std::string& payload);       // 78
void HandleOrgFounded(const std::string& payload);         // 79
void HandleOrgLeaderHandover(const std::string& payload);  // 80
void HandleOrgRankChange(const std::string& payload);      // 81
void HandleOrgFunds(const std::string& payload);           // 82
void HandleOrgTitle(const std::string& payload);           // 83
void HandleOrgJoinRequest(const std::string& payload);     // 84
void HandleOrgJoinAnswer(const std::string& payload);      // 85
void HandleOrgExpelled(const std::string& payload);        // 86
void HandleOrgLeft(const std::string& payload);            // 87
void HandleOrgRankView(const std::string& payload);        // 88
void HandleOrgRules(const std::string& payload);           // 89
void HandleOrgRecallVote(const std::string& payload);      // 90
void HandleOrgLeaderRecalled(const std::string& payload);  // 91
void HandleOrgMembersOnline(const std::string& payload);   // 92
