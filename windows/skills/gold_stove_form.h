// The alchemy stove: the player chooses a grade of virtual treasure, the client works out how
// many pieces the materials in the bags allow and asks how many to make, and the server composes
// them one by one, five minutes each, while the progress bar runs. Opened modal from the stove's
// help window; closed by its close button or a scene change.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/rect.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class Tmev_GoldStoveForm : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 280, kTop = 120, kWidth = 236, kHeight = 312;
  static constexpr int32_t kStoveCursor = 89;
  static constexpr uint32_t kComposeMs = 300000, kQuickComposeMs = 1000;
  // Materials need not be counted: a merchant's item effect or this item worn.
  static constexpr uint16_t kFreeMaterialsItem = 23062;
  static constexpr int32_t kFreePieces = 144;

  Tmev_GoldStoveForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void ShowModal();
  void CloseForm();

  // ---- Ordering (gold_stove_orders.cpp) ----
  // The produce button: the shared selection list of the six grades.
  void ChooseProduct();
  // The list's hover on 0-based line h: the marker and the materials of that grade's product.
  void DrawRecipe(int32_t line);
  // The chosen grade (1-based): the checks in order, then the question how many to make.
  void ProductChosen(int32_t grade);
  void QuantityEntered(bool ok, const std::string& text);
  // Sends the product's recipe number with the stove cursor on, unless the bag is overloaded.
  void StartCompose();

  // ---- The composition's course ----
  // The server started a piece: the progress bar runs from now.
  void CompositionStarted();
  // Start time 0, cursor shape 0, command mode off.
  void Stop();
  // A press on the map under the stove cursor: the servant let go, the server told; true.
  bool Interrupt();
  // What any press on the map clears: the start time and the remaining quantity.
  void ClearPending();
  // Every frame: after five minutes (one second with the role's special flag) the finish is
  // sent once per result.
  void Tick();

  Twb_Button* CloseButton = nullptr;
  Twb_Button* ProduceButton = nullptr;
  std::array<int32_t, 5> Pictures{};  // gstove, gstove1, gstove2, life05, life06
  Rect SkillLabelRect{};
  uint8_t LabelOffset = 0;
  std::string KindTitle;
  uint16_t ProductId = 0;
  int32_t MostPieces = 0;
  uint32_t StartTime = 0;  // 0: no composition running
  uint8_t ResultFlag = 1;

 private:
  // The pointer over the level bar: the kind, level and experience slide in.
  void DrawSkillLabel();
};

inline FormGlobal<Tmev_GoldStoveForm> GoldStoveWindow;

// The kind title of an alchemy kind ("<<炼工具>> ", "<<炼丹>> "); empty for none.
std::string StoveKindTitle(uint8_t kind);
// The stove window made and registered when absent, then shown modal.
Tmev_GoldStoveForm& OpenGoldStove();
