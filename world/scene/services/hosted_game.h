// A game the scene controller hosts in scene mode 3. Each game class lives with its game and
// registers a maker for its numbers in HostedGames; the host makes the object on the start,
// hands it the tick, the drawing and the input in screen positions (the play area's origin is
// the screen point (74, 4)), and frees it after the end. The game writes the scene controller's
// miniGameResult and calls EndMiniGame when it is over.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "base/globals.h"

// What some games' ends read besides the result cell.
struct HostedGameFacts {
  int32_t fishScore = 0, fishCatches = 0;
  bool needleMarkX = false;  // the needle games' finish mark is the letter X
  bool ballLost = false;
  int32_t fruitScore = 0;
};

class HostedGame {
 public:
  virtual ~HostedGame() = default;
  // mouseX, mouseY: the window manager's current mouse point.
  virtual void Tick(int32_t /*mouseX*/, int32_t /*mouseY*/) {}
  virtual void Draw() {}
  // After the frame picture is on the back surface and before the windows: paints on the back
  // surface itself (the jumping figure's life bar, the jigsaw's grid).
  virtual void LateDraw() {}
  virtual void MouseDown(int32_t /*button*/, int32_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void MouseUp(int32_t /*button*/, int32_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void MouseMove(int32_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void KeyDown(int32_t& /*key*/, int32_t /*shift*/) {}
  virtual void KeyUp(int32_t& /*key*/, int32_t /*shift*/) {}
  virtual HostedGameFacts Facts() const { return {}; }
  // A start of `game` while this object runs: true when the object serves that game as it is,
  // taking that game's switch, so the host keeps it instead of making a new one.
  virtual bool ReusedFor(int32_t /*game*/) { return false; }
  // The game has ended or was stopped; the host frees it once the running call has returned.
  virtual void Retire() {}
};

// A hosted game whose object is a global that the server's messages reach: from the end on the
// global reads nil, while the object lives until the host frees the game.
template <class T>
class GlobalHostedGame : public HostedGame {
 public:
  explicit GlobalHostedGame(Global<T>& global) : global_(global) {}
  ~GlobalHostedGame() override {
    if (!retired_) global_.Free();
  }
  void Retire() override { retired_ = global_.Release(); }

 private:
  Global<T>& global_;
  std::unique_ptr<T> retired_;
};

using HostedGameMaker = std::function<std::unique_ptr<HostedGame>(int32_t game)>;

// The makers by game number; a number without one starts no game object.
struct HostedGameTable {
  std::map<int32_t, HostedGameMaker> makers;
};

inline Global<HostedGameTable> HostedGames;
