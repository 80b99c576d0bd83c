// What a fighter looks like this frame: the pose (animation kind) its action shows and the
// colour its marks and statuses give it.
#pragma once

#include <cstdint>
#include <string>

class TLUMEK_Fight;
struct Human;

// The pose an action shows and the frame it is drawn in.
struct FighterPose {
  uint8_t kind = 0;
  uint8_t frame = 0;
};

// NPCs, mercenaries and the players of the plain-ground kinds (11, 13, 15): a resting fighter
// cycles four frames.
FighterPose PlainPose(uint8_t action, uint8_t frame);
// The players of every other kind: skills show their wind-up, swing and finish; the swing
// cycles twelve frames of the animation tick.
FighterPose PlayerPose(uint8_t action, uint8_t showStage, int32_t animTick, uint8_t frame);

// The own man while the player manager marks him: his figure takes the marked model.
bool IsMarkedOwnMan(const Human& h);
// The marked model: by the saved look byte (131 from 128 on, else 5), the fighter's own model
// while none is saved.
int32_t MarkedModel(const Human& h);
// The look model a class gives a player in battle kinds 11 and 13 (class 1..36 and 1..23); 0
// for no class, another kind or a class past the table.
int32_t ClassLookModel(uint8_t battleKind, uint8_t classId);

// The pose the battle kind and the fighter's role finally give to kind k (merged index).
uint8_t AdjustAnimKind(const TLUMEK_Fight& state, uint8_t k, int32_t index);

// The colour effect of merged fighter `index`: mode 0 marks, statuses, war marks and the
// weakened 60399; mode 1 marks only; mode 2 (mercenaries) its own marks, its owner's statuses.
uint8_t StatusColourEffect(const TLUMEK_Fight& state, uint8_t mode, int32_t index);

// Whether a player fighter is drawn whole: the own man always, others unless cloaked, or when
// the own fighter sees cloaked fighters.
bool FighterShownWhole(const TLUMEK_Fight& state, const Human& h);

// The label over a jumping player: the own fighter (and his mercenary) names the own light-body
// art, others the jump.
std::string JumpLabel(bool own);

// How the war mode (battle kind 19) shows an NPC that is not jumping: not at all, plainly, or
// cloaked (flashing, labelled) to an own fighter that sees cloaked fighters.
enum class WarSight : uint8_t { Unseen, Plain, Cloaked };
WarSight NpcWarSight(const TLUMEK_Fight& state, const Human& h);
