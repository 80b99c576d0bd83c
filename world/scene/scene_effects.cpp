// The queue of scripted effects: the tick starts the head when nothing runs, whoever completes
// its work finishes it, and the next tick starts the next one.
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"

TRusk_Effect& Twb_SceneCtrl::PushEffect(EffectSource source) {
  effectSources_.push_back(source);
  effects_.push_back(std::make_unique<TRusk_Effect>());
  return *effects_.back();
}

void Twb_SceneCtrl::FinishEffect() {
  effectBusy = false;
  if (Rusk_Event) Rusk_Event->WaitServer = false;
  if (effects_.empty()) return;
  effects_.erase(effects_.begin());
  effectSources_.erase(effectSources_.begin());
}

void Twb_SceneCtrl::ClearEffects() {
  effects_.clear();
  effectSources_.clear();
  effectBusy = false;
}
