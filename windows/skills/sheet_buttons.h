// The character sheet's small buttons: the weapon attribute's plus button and the five
// resistance buttons that take a point back. The sheet comes with the skills; until then the
// role's resistance points come through the skills port, whose default holds none.
#pragma once

#include <cstdint>

#include "base/globals.h"

// The weapon-attribute choice list (kind 6) for the button's number.
void WeaponAttributeClicked(int32_t number);
// Asks to take a point back from resistance 1-5; a resistance without points asks nothing.
void DeductPointClicked(int32_t resistance);
// On OK: [0x31][0x1D][resistance].
void DeductPointConfirmed(bool confirmed, int32_t resistance);
