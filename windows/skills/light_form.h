// The bar of the light builder along the bottom of the screen: the sound choice, listen,
// preview, OK and cancel, and the two row buttons beside the light grid. It starts the builder
// (a creation from the creation window, or a light change from the server) and closes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_WugonPop;
struct LightBuildStart;

class TVorn_LightForm : public Twb_Form {
 public:
  static constexpr uint16_t kCaptionColour = 0x001F, kSoundColour = 0xFFE0;

  // The bar at (0, 380), its buttons, the sound list made and registered; keeps the scene mode.
  TVorn_LightForm();
  ~TVorn_LightForm() override;

  void Paint() override;
  // Paints, marks the picked cell (else the cell under the mouse), then the children.
  void Draw(Twb_MenuHandler& handler) override;

  // The builder's number of sounds drawn at random from 1-120, listed sorted as text, each as
  // its place, "." and its title; the bar takes the focus.
  void FillSoundList();
  void ChooseSound(int32_t index);
  void OpenDropDown();
  void ListenClicked();
  void PreviewClicked();
  void OKClicked();
  // The answer to the finishing question: the creation or the change is sent (no: the server
  // is told it is cancelled, a change as well), and the builder closes.
  void FinishConfirmed(bool confirmed);
  // A creation is cancelled on the server; the builder closes.
  void CancelClicked();
  // The scene mode the bar found comes back; the bar leaves the window manager and is freed.
  void CloseForm();

  uint8_t savedMode = 0;
  std::unique_ptr<TVorn_WugonPop> soundList;
  std::string chosenText;            // empty: no sound chosen
  std::vector<std::string> numbers;  // the offered sound numbers, sorted as text
  std::string soundName;
  uint16_t soundNumber = 0;
  uint32_t serial = 0;  // tells a late answer to a closed bar
};

inline FormGlobal<TVorn_LightForm> LightBar;

// The creation window's hand-over: the bar and the builder made for the art, the sounds
// offered, the scene in light building.
void StartLightBuilder(const LightBuildStart& start);
// The server's start of a light change of the art the command panel holds; nothing (logged,
// an open builder kept) without one the role holds.
void StartLightChange();
// The bar closes (TVorn_LightForm.CloseForm) and the builder is freed with it: the scene draws
// and ticks the builder while the bar holds light building, so neither outlives the other.
void CloseLightBuilder();
// The creation's end: the preview, when open, then the builder and its bar; the scene returns
// to the mode the bar found.
void CloseLightWindows();
