// The command panel's pill-effect list: the pills and timed effects running on the own role,
// each with the time it has left.
#pragma once

#include <cstdint>
#include <string>

class TVorn_Form;

// Lays the list out and fills it.
void ShowPillEffectList(TVorn_Form& list);
// The three pill timers that still run, then every slot of the timed-effect manager that holds
// an effect.
void FillPillTimes(TVorn_Form& list);
// The name padded to 16 bytes when shorter than 15, then the time left; a name longer than 20
// bytes adds nothing.
void AddPillLine(TVorn_Form& list, const std::string& name, int64_t remainingMs);
