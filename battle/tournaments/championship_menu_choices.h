// What a chosen line of the championship menu does, by the menu's kind: the championship's
// requests, the token exchange, the headquarters entry and the task question's answers.
#pragma once

#include <cstdint>

class Ttal_Pop_5;

// Line 1.. of the menu's kind; the menu closes where the kind says so.
void ChooseChampionshipLine(Ttal_Pop_5& menu, int32_t line);
// The task question's answer for a task kind: carrying on sends [155][28][1][k] and asks for the
// task's field; ending sends [155][28][2][k]. Nothing for another kind.
void AnswerChampionshipTask(uint8_t kind, bool carryOn);
