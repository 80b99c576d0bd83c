// The choice lists' links: the family messages, the NPC click, the own role's routines and the
// choice lists' own link reach the built lists and windows through them.
#pragma once

void InstallChoiceListLinks();
