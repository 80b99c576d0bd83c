/*
 * Creates the mark's number and frees it where its type is complete.
 */
#include "features/sea/base/sea_zone_mark.h"

#include "features/sea/hit_num_jump.h"

Tmev_SeaZoneMark::Tmev_SeaZoneMark() : number(std::make_unique<TZUL_HitNumJump>()) {}
Tmev_SeaZoneMark::~Tmev_SeaZoneMark() = default;
