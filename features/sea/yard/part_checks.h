// Whether the own role can make a ship part: it holds the part's materials and reaches its life
// skills. The part-making window and the answer to a hire offer both ask; each failed need is
// told as a notice line.
#pragma once

#include <string>

struct ShipItemRecord;

// Every material pair present: the own role holds at least its count; else "<item>原料不够".
bool HoldsPartMaterials(const ShipItemRecord& part);
// Every skill pair present: the own role's life skill reaches its level; else "<skill>技能不足".
bool ReachesPartSkills(const ShipItemRecord& part);
// The life skill's name, 1..11; empty for another number.
std::string LifeSkillName(int32_t skill);
