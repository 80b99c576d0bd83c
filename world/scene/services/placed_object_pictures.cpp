// The placed objects' picture sets, loaded per kind into the registry's slots on the first
// object of the kind, and the wish trees' shared lights.
#include <cstdio>
#include <string>

#include "base/shared_random.h"
#include "gfx/wb_file.h"
#include "world/scene/archive_pictures.h"
#include "world/scene/services/placed_objects.h"

namespace {

namespace K = PlacedKind;
namespace P = PlacedPictures;

constexpr const char* kItemNpc1 = "pic\\ItemNpc1.mrg";
constexpr const char* kItemNpc2 = "pic\\ItemNpc2.mrg";

// Runs of named entries of one archive into consecutive slots.
struct PictureRun {
  const char* archive;
  int32_t firstSlot;
  std::initializer_list<const char*> names;
};
// The first name goes to firstSlot and the rest follow it, so "mfire" lands in kFire + 1.
// Inserting or reordering a name moves the later pictures to other slots.
const PictureRun kCampfireRuns[] = {
    {kItemNpc1, P::kFire, {"bfire", "mfire", "sfire"}},
    {kItemNpc1, P::kGrill, {"gempty", "gother", "gfish", "gchick", "gpig"}},
};
// The three effects sit in neighbouring slots but alternate between two archives, so each needs a
// run of its own.
const PictureRun kCastleEffectRuns[] = {
    {"pic\\KongFu.mrg", P::kCastleEffect, {"012"}},
    {"pic\\KongFu6.mrg", P::kCastleEffect + 1, {"374"}},
    {"pic\\KongFu.mrg", P::kCastleEffect + 2, {"014"}},
};
const PictureRun kWorkAreaRuns[] = {
    {kItemNpc1, P::kMine, {"sun", "moon", "star"}},
    {kItemNpc1, P::kLogTree, {"rTree1", "rTree2", "yTree1", "yTree2", "bTree1", "bTree2"}},
    {kItemNpc1, P::kFish, {"yfish", "rfish", "bfish"}},
    {kItemNpc2, P::kSeed, {"rSeed", "ySeed", "bSeed"}},
};

// Rows of (dx2, dy2, dx3, dy3): a work area's second and third points from its first.
constexpr BlockerOffsets kBlockerRows[6] = {{-40, -25, 50, -30}, {-40, -25, 40, 30},
                                            {-40, 25, 40, 30},   {-40, 25, 50, -30},
                                            {-50, 0, 50, 0},     {0, -40, 0, 40}};

// The wish tree's lights 1-39 from its origin.
constexpr uint16_t kLightOffsets[TVorn_ItemNpcManager::kLights][2] = {
    {89, 1},    {99, 38},   {81, 44},   {116, 62}, {106, 72},  {93, 84},   {76, 89},   {60, 99},
    {131, 88},  {116, 103}, {104, 115}, {88, 123}, {66, 130},  {48, 135},  {35, 143},  {147, 133},
    {129, 143}, {114, 159}, {89, 171},  {66, 177}, {41, 181},  {17, 183},  {165, 164}, {142, 180},
    {122, 195}, {92, 208},  {63, 217},  {38, 223}, {11, 230},  {179, 210}, {158, 224}, {135, 235},
    {99, 250},  {73, 258},  {42, 261},  {14, 265}, {193, 247}, {173, 264}, {141, 274}};

// The slot range of each kind's set.
struct SetRange {
  uint8_t kind;
  // Half open: end is one past the last slot. Each row but the last ends where the next begins, so
  // a slot added between two sets is freed with the earlier one.
  int32_t first, end;
};
constexpr SetRange kSetRanges[] = {{K::kCampfire, P::kFire, P::kTree},
                                   {K::kWishTree, P::kTree, P::kCastle},
                                   {K::kSandCastle, P::kCastle, P::kMine},
                                   {K::kWorkArea, P::kMine, P::kVendor},
                                   {K::kStall, P::kVendor, P::kCount}};

// Pads the number to at least two digits: "TL" and 3 give "TL03", "goods" and 11 give "goods11". A
// name longer than the buffer is cut, not written past it.
std::string Numbered(const char* stem, int32_t n) {
  char name[24];
  std::snprintf(name, sizeof name, "%s%.2d", stem, n);
  return name;
}

}  // namespace

// The slot owns its picture. Loading it again destroys the earlier one, so a reference taken from
// Picture must not be kept across a load or a free.
void TVorn_ItemNpcManager::LoadPicture(Twb_MrgFile* archive, int32_t slot, const char* name) {
  if (slot < 0 || slot >= P::kCount) return;
  auto picture = std::make_unique<Twb_Mem8bit>();
  LoadKeyedPicture(archive, name, *picture);
  pictures_[size_t(slot)] = std::move(picture);
}

void TVorn_ItemNpcManager::FreePicture(int32_t slot) {
  if (slot >= 0 && slot < P::kCount) pictures_[size_t(slot)].reset();
}

// An empty or out-of-range slot yields the shared noPicture_, so callers get a valid reference
// without testing whether the set is loaded.
const Twb_Mem8bit& TVorn_ItemNpcManager::Picture(int32_t slot) const {
  if (slot < 0 || slot >= P::kCount || !pictures_[size_t(slot)]) return noPicture_;
  return *pictures_[size_t(slot)];
}

bool TVorn_ItemNpcManager::PicturesLoaded(uint8_t kind) const {
  switch (kind) {
    case K::kCampfire:
      return campfiresLoaded_;
    case K::kWishTree:
      return treesLoaded_;
    case K::kSandCastle:
      return castlesLoaded_;
    case K::kWorkArea:
      return workAreasLoaded_;
    case K::kStall:
      return stallsLoaded_;
    default:
      return false;
  }
}

// Does not look at the loaded flag itself: a second call reads the set again.
// EnsureItemNpcPictures makes that test first.
void TVorn_ItemNpcManager::LoadPictures(uint8_t kind) {
  const auto loadRuns = [this](const auto& runs) {
    for (const PictureRun& run : runs) {
      // Opened anew for each run and held only while that run's names are read.
      const auto archive = OpenOptionalArchive(run.archive);
      int32_t slot = run.firstSlot;
      for (const char* name : run.names) LoadPicture(archive.get(), slot++, name);
    }
  };
  switch (kind) {
    case K::kCampfire:
      loadRuns(kCampfireRuns);
      campfiresLoaded_ = true;
      return;
    case K::kWishTree: {
      const auto archive = OpenOptionalArchive(kItemNpc1);
      LoadPicture(archive.get(), P::kTree, "XMasTree");
      for (int32_t n = 1; n <= 5; ++n) {
        // A snowman slot that is already filled keeps its picture, unlike the other slots of this
        // set.
        if (!pictures_[size_t(P::kSnowman + n - 1)])
          LoadPicture(archive.get(), P::kSnowman + n - 1, ("snowpm" + std::to_string(n)).c_str());
      }
      // Lights count from 1 and slots from 0: light 39 is "TL39" in slot kLight + 38.
      for (int32_t n = 1; n <= kLights; ++n)
        LoadPicture(archive.get(), P::kLight + n - 1, Numbered("TL", n).c_str());
      lightList_.clear();
      for (int32_t n = 0; n < kLights; ++n) {
        lightX_[size_t(n)] = kLightOffsets[n][0];
        lightY_[size_t(n)] = kLightOffsets[n][1];
      }
      treesLoaded_ = true;
      return;
    }
    case K::kSandCastle: {
      const auto archive = OpenOptionalArchive(kItemNpc2);
      int32_t slot = P::kCastle;
      // The names run from ksand11 to ksand16, then 21 to 26 and 31 to 36, filling 18 consecutive
      // slots from kCastle.
      for (int32_t style = 1; style <= 3; ++style) {
        for (int32_t picture = 1; picture <= 6; ++picture)
          LoadPicture(archive.get(), slot++,
                      ("ksand" + std::to_string(style * 10 + picture)).c_str());
      }
      loadRuns(kCastleEffectRuns);
      castlesLoaded_ = true;
      return;
    }
    case K::kWorkArea:
      loadRuns(kWorkAreaRuns);
      // PlaceWorkArea reads this copy when a mining or farming area is added, so the set has to be
      // loaded before the area is placed for its cells to use these rows.
      std::copy(std::begin(kBlockerRows), std::end(kBlockerRows), blockerOffsets_.begin());
      workAreasLoaded_ = true;
      return;
    case K::kStall: {
      const auto archive = OpenOptionalArchive(kItemNpc2);
      // One pass fills two slot runs: n = 1 loads "Vendor01" and "goods11", n = 10 loads
      // "Vendor10" and "goods20".
      for (int32_t n = 1; n <= 10; ++n) {
        LoadPicture(archive.get(), P::kVendor + n - 1, Numbered("Vendor", n).c_str());
        LoadPicture(archive.get(), P::kGoods + n - 1, Numbered("goods", n + 10).c_str());
      }
      LoadPicture(archive.get(), P::kVendor22, "Vendor22");
      stallsLoaded_ = true;
      return;
    }
    default:
      return;
  }
}

// Does nothing for a set that is not loaded, nor for an unknown kind, which PicturesLoaded reports
// as not loaded.
void TVorn_ItemNpcManager::FreeSet(uint8_t kind) {
  if (!PicturesLoaded(kind)) return;
  for (const SetRange& r : kSetRanges) {
    if (r.kind != kind) continue;
    for (int32_t slot = r.first; slot < r.end; ++slot) FreePicture(slot);
  }
  switch (kind) {
    case K::kCampfire:
      campfiresLoaded_ = false;
      return;
    case K::kWishTree:
      // The light list and the chase belong to the set shared by the trees, so they end with it
      // and no chase carries over to the next load.
      lightList_.clear();
      chaseRunning_ = chaseDirection_ = 0;
      treesLoaded_ = false;
      return;
    case K::kSandCastle:
      castlesLoaded_ = false;
      return;
    case K::kWorkArea:
      workAreasLoaded_ = false;
      return;
    // Only kStall gets here: the other loaded kinds have their own case, and unknown ones returned
    // at the top.
    default:
      stallsLoaded_ = false;
  }
}

// A random pattern of 1-39 lights (repeats allowed), or at 2, 12 and 22 a chase from light 1
// upward or from 39 downward.
void TVorn_ItemNpcManager::NewLightPattern() {
  lightList_.clear();
  const int32_t n = SharedRandom(kLights) + 1;
  if (n == 2 || n == 12 || n == 22) {
    // The parity of a second draw picks the direction. The list starts with a single light, which
    // StepLightChase widens to three on its first step.
    const bool upward = (SharedRandom(40) + 1) % 2 == 0;
    lightList_.push_back(upward ? 1 : kLights);
    chaseDirection_ = upward ? 1 : 2;
    chaseRunning_ = 1;
    return;
  }
  for (int32_t k = 0; k < n; ++k) lightList_.push_back(SharedRandom(kLights) + 1);
}

// Three lights move one step; past the last light (upward, drawn as nothing) or at the first
// (downward) the chase ends with the list as it is.
void TVorn_ItemNpcManager::StepLightChase() {
  // The front of the list is the chase's position. Upward, {1} becomes {2, 3, 4} and so on to {40,
  // 41, 42}, where the next call stops it. Downward, {39} becomes {38, 39, 40} and so on to {1, 2,
  // 3}.
  const int32_t k = lightList_.empty() ? 0 : lightList_.front();
  const bool upward = chaseDirection_ == 1;
  if (upward ? k >= kLights + 1 : k <= 1) {
    chaseRunning_ = chaseDirection_ = 0;
    return;
  }
  lightList_ =
      upward ? std::vector<int32_t>{k + 1, k + 2, k + 3} : std::vector<int32_t>{k - 1, k, k + 1};
}

// Membership is all that counts, so a light drawn twice into a random pattern shows just as one
// drawn once.
bool TVorn_ItemNpcManager::LightShown(int32_t light) const {
  for (int32_t n : lightList_)
    if (n == light) return true;
  return false;
}

int32_t TVorn_ItemNpcManager::LightX(int32_t light) const {
  // Lights are numbered from 1. Numbers outside the table, such as the 40 to 42 a chase can reach,
  // give 0.
  return light >= 1 && light <= kLights ? lightX_[size_t(light - 1)] : 0;
}

int32_t TVorn_ItemNpcManager::LightY(int32_t light) const {
  return light >= 1 && light <= kLights ? lightY_[size_t(light - 1)] : 0;
}
