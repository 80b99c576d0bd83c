// The raw blocks message 252 carries for a hero place, read field by field. A block cut short or
// holding an index out of its range throws RangeError before it changes anything.
#pragma once

#include "battle/war/dota_tables.h"

class MsgFieldReader;

inline constexpr size_t kDotaSummaryBytes = 48, kDotaVitalsBytes = 16, kDotaPositionBytes = 8,
                        kDotaIconBytes = 72, kDotaItemBytes = 18;

// Level to skill points (hero kind 1..51).
// A cell coordinate [2] of the field, 0..250; another throws RangeError.
int16_t ReadDotaCell(MsgFieldReader& body);

void ReadDotaSummary(MsgFieldReader& body, DotaHero& hero);
// Life, maximum life, inner force, maximum inner force.
void ReadDotaVitals(MsgFieldReader& body, DotaHero& hero);
// Cell y and x (0..250), then four bytes not read.
void ReadDotaPosition(MsgFieldReader& body, DotaHero& hero);
// Twelve effect icons (flag index 0..74).
void ReadDotaEffectIcons(MsgFieldReader& body, DotaHero& hero);
// Six item places.
void ReadDotaItems(MsgFieldReader& body, DotaHero& hero);
