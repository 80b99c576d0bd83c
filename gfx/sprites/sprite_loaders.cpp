// The loaders of the three frame caches: a set already cached costs one search, an NPC set no
// archive holds one look among those; otherwise its entry is found, one direction is read and
// unpacked into the slot the cursor names, and the cache is trimmed back within its budget.
#include <algorithm>
#include <string>
#include <utility>

#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_names.h"
#include "gfx/wb_file.h"

namespace {

// Drawers replace a bad direction with 4 beforehand; the loaders refuse it with -1.
bool ValidDirection(int32_t direction) {
  return direction >= 0 && direction <= 7;
}

}  // namespace

// Returns a slot number, or -1 when the model, direction, archive entry or read fails. The number
// holds only until another load into this cache, which may refill or move slots.
int32_t Tmainrole::LoadBodyFrames(int32_t Model, int32_t Action, int32_t Direction, int32_t Under) {
  const TRoleModel* model = FindRoleModel(Model);
  if (!model || !ValidDirection(Direction)) return -1;
  // Folded to 0 or 1 so that the tag, the comparison and the stored field agree for any nonzero
  // argument.
  const int32_t under = Under != 0;
  TSlotRing<TBodySlot> ring = BodyRing();
  // A miss also moves the cursor to the slot that Store will fill, so no other search of this ring
  // may come between the two.
  const int32_t found =
      ring.Search(TBodySlot::TagOf(Model, Action, Direction, under), [&](const TBodySlot& s) {
        return s.Model == Model && s.Action == Action && s.Direction == Direction &&
               s.Under == under;
      });
  if (found >= 0) return found;

  const std::string name = (under ? model->underName : model->bodyName) + std::to_string(Action);
  Twb_MrgFile& archive = *Archives[RoleSetArchive(Model, Action)];
  const int index = archive.IndexOf(name);
  if (index < 0) return -1;
  // Filled outside the ring, so a failed read leaves the cached sets in place.
  TBodySlot loaded;
  if (!ReadSpriteSet(archive, index, name, Direction, kMaxRoleFrames, loaded, &loaded.Palette))
    return -1;
  loaded.Model = Model;
  loaded.Action = Action;
  loaded.Direction = Direction;
  loaded.Under = under;
  ring.Store(std::move(loaded));
  // Trimming can move the new set, hence the return of BodyCursor rather than a number saved
  // earlier. With the cursor at 5, freeing slots 0 to 2 brings the set to slot 2.
  if (BodyBytes > BodyBudget) TrimBodyCache();
  return BodyCursor;
}

int32_t Tmainrole::LoadCostumeFrames(int32_t Model, int32_t Action, int32_t Direction,
                                     uint16_t ItemId, int32_t& ColourVariant) {
  // Runs on a cache hit as well, since ColourVariant is handed to this call and is not kept in the
  // slot.
  const std::string_view code = GetItemSpriteCode(ItemId, Model, ColourVariant);
  const TRoleModel* model = FindRoleModel(Model);
  if (code.empty() || !model || !ValidDirection(Direction)) return -1;
  // This model's MB costumes have their walking and standing sets the other way round.
  if (Model == 4 && code.find("MB") != std::string_view::npos && (Action == 2 || Action == 3))
    Action = 5 - Action;
  // From here on Action is the exchanged one, so the tag, the entry name, the archive and the
  // slot's field all agree.
  TSlotRing<TCostumeSlot> ring = CostumeRing();
  const int32_t found =
      ring.Search(TCostumeSlot::TagOf(Model, Action, Direction, code), [&](const TCostumeSlot& s) {
        return s.Model == Model && s.Action == Action && s.Direction == Direction && s.Code == code;
      });
  if (found >= 0) return found;

  const std::string name =
      model->costumePrefix + std::string(code) + ".cp" + std::to_string(Action);
  Twb_MrgFile& archive = *Archives[RoleSetArchive(Model, Action)];
  const int index = archive.IndexOf(name);
  if (index < 0) return -1;
  TCostumeSlot loaded;
  // No palette is read with the set; costume colours come from the palette record looked up below.
  if (!ReadSpriteSet(archive, index, name, Direction, kMaxRoleFrames, loaded, nullptr)) return -1;
  loaded.Model = Model;
  loaded.Action = Action;
  loaded.Direction = Direction;
  loaded.Code = code;
  ring.Store(std::move(loaded));
  // Takes the slot number, so it has to follow Store, which replaces the whole slot and settles
  // where the set lies.
  FindCostumePalette(CostumeCursor, model->palettePrefix + std::string(code));
  if (CostumeBytes > CostumeBudget) TrimCostumeCache();
  return CostumeCursor;
}

int32_t Tmainrole::LoadNpcFrames(int32_t Sprite, int32_t Action, int32_t Direction) {
  // Sprite 0 marks an empty slot and so cannot be cached.
  if (Sprite == 0 || !HasNpcSetName(Action) || !ValidDirection(Direction)) return -1;
  TSlotRing<TNpcSlot> ring = NpcRing();
  const int32_t found =
      ring.Search(TNpcSlot::TagOf(Sprite, Action, Direction), [&](const TNpcSlot& s) {
        return s.Sprite == Sprite && s.Action == Action && s.Direction == Direction;
      });
  if (found >= 0) return found;
  // The direction is left out: once no archive holds the entry, one record answers for all eight
  // directions.
  const std::pair<int32_t, int32_t> set{Sprite, Action};
  if (std::find(missingNpcSets_.begin(), missingNpcSets_.end(), set) != missingNpcSets_.end())
    return -1;

  const std::string name = NpcSetName(Sprite, Action);
  // The first archive with the entry decides. If reading it fails, later archives are not tried
  // and the set is not noted as missing, so the next call tries again.
  for (int32_t a : NpcArchiveSearchOrder()) {
    Twb_MrgFile& archive = *Archives[a];
    const int index = archive.IndexOf(name);
    if (index < 0) continue;
    TNpcSlot loaded;
    if (!ReadSpriteSet(archive, index, name, Direction, kMaxNpcFrames, loaded, &loaded.Palette))
      return -1;
    loaded.Sprite = Sprite;
    loaded.Action = Action;
    loaded.Direction = Direction;
    ring.Store(std::move(loaded));
    if (NpcBytes > NpcBudget) TrimNpcCache();
    return NpcCursor;
  }
  // Reached only when no archive has the name; the look-up above keeps a pair from being added
  // twice.
  missingNpcSets_.push_back(set);
  return -1;
}

// A number out of range or an already empty slot is ignored.
void Tmainrole::FreeNpcSlot(int32_t i) {
  NpcRing().Free(i);
}
// Call the trims only when over budget: Trim frees a set before it first compares the bytes, so a
// needless call would still cost one.
void Tmainrole::TrimBodyCache() {
  BodyRing().Trim(BodyBudget);
}
void Tmainrole::TrimCostumeCache() {
  CostumeRing().Trim(CostumeBudget);
}
void Tmainrole::TrimNpcCache() {
  NpcRing().Trim(NpcBudget);
}
