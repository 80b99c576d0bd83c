// A port: the operations one subsystem answers for the code of lower tiers, which may not
// include it. The port's class declares every operation with a default body that stands for
// "not built yet"; the subsystem installs its answer once at start-up. An object may answer
// several ports (a test's fake does), so the slots share it.
#pragma once

#include <memory>
#include <utility>

#include "base/globals.h"

template <class P>
class PortSlot final : public GlobalBase {
 public:
  void Share(std::shared_ptr<P> answer) { answer_ = std::move(answer); }
  void Free() override { answer_.reset(); }
  P* get() const { return answer_.get(); }
  const std::shared_ptr<P>& shared() const { return answer_; }
  P* operator->() const { return answer_.get(); }
  explicit operator bool() const { return answer_ != nullptr; }

 private:
  std::shared_ptr<P> answer_;
};

// The installed answer of port P, empty until its subsystem installs one.
template <class P>
inline PortSlot<P> Answers;

// The installed answer of port P, or the defaults while none is installed.
template <class P>
P& Reach() {
  static P defaults;
  P* answer = Answers<P>.get();
  return answer ? *answer : defaults;
}

// Installs `answer` for each of Ports; it lives while any of them holds it.
template <class... Ports, class A>
A& AdoptAnswer(std::unique_ptr<A> answer) {
  std::shared_ptr<A> shared = std::move(answer);
  (Answers<Ports>.Share(shared), ...);
  return *shared;
}

// Writes "not built: <name>" to the client log the first time an operation waiting for its
// subsystem is called.
void NotBuilt(const char* name);
