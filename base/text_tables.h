// The constant texts that windows and handlers pick by a number they compute from a code (an
// option, a result byte, a kind, a school code). Texts are GBK.
//
// Tables are grouped by the part of the game that reads them; a new table goes into its group
// here and in text_tables.cpp, declared with the index range its readers use.
#pragma once

#include "base/text_array.h"

// ---- Shared by many windows ----

// The twelve earthly-branch hours, 子 first.
extern const TextArray<0, 12> HourNames;
// 一 to 十 at their own numbers.
extern const TextArray<1, 10> NumeralNames;
// Marks that composed texts put around names and values (13 and 14 are 《 and 》).
extern const TextArray<1, 22> PunctuationMarks;
// By life-skill number.
extern const TextArray<1, 11> LifeSkillNames;

// ---- Scene and characters ----

// By school code 10 to 41; codes of 100 and more are named by the school table.
extern const TextArray<10, 32> SchoolNamesByCode;

// ---- Control bar, chat and command panel ----

// By channel number.
extern const TextArray<0, 8> ChatChannelNames;
// By rank row, 新手 first.
extern const TextArray<0, 10> RankTitles;
// The fighters' and the own role's states by state number.
extern const TextArray<1, 27> StateNames;

// ---- Martial arts ----

// By basic-skill number; the martial-art kinds of the skill window follow the same order.
extern const TextArray<1, 15> MartialBaseSkillNames;
