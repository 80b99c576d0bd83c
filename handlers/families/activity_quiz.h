// The quiz challenge of the activity family: questions and totals into the quiz window, answer
// results, score values, exchange results, the sign-up and the role's participation.
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

void QuizQuestion(uint8_t sub, FamilyBody& body);
void QuizAnswerResult(uint8_t sub, FamilyBody& body);
void QuizTotals(uint8_t sub, FamilyBody& body);
void QuizScoreValues(uint8_t sub, FamilyBody& body);
void QuizExchangeResults(uint8_t sub, FamilyBody& body);
void QuizSignUp(uint8_t sub, FamilyBody& body);
void QuizParticipation(uint8_t sub, FamilyBody& body);
