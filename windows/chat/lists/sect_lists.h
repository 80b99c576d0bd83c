// The procedures of the sect's member lists: the roster's online mark, pardoning a member,
// voting to expel a warned member, accepting the list of members to be punished and expelling
// a trainee. The lists that stay open become modal again after each question.
#pragma once

#include <cstdint>

class TVorn_Form;

// Hover over roster line `index`: "上线中" beside it while that member is online.
void ShowOnlineMark(TVorn_Form& list, int32_t index);
void PardonMember(TVorn_Form& list, int32_t line);
void ConfirmPardon(TVorn_Form& list, bool confirmed);
void VoteExpel(TVorn_Form& list, int32_t line);
void ConfirmVoteExpel(TVorn_Form& list, bool confirmed);
void ConfirmPunishList(TVorn_Form& list);
void ExpelTrainee(TVorn_Form& list, int32_t line);
void ConfirmExpelTrainee(TVorn_Form& list, bool confirmed);
