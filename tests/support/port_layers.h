// Test answers stacked over a port. A test installs fakes for the operations it watches with
// LayerAnswer; an operation goes to the topmost fake that overrides it, and to the port's default
// when none does. So fixtures and tests may each install fakes for parts of one port without
// taking the others' away.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/port.h"

template <class P>
class PortLayers : public P {
 public:
  // A new layer on top; the relay keeps every layer alive.
  void Push(std::shared_ptr<P> layer) { layers_.insert(layers_.begin(), std::move(layer)); }
  // Moves the layer of this object to the top, when it is one.
  void Raise(const void* object) {
    for (auto it = layers_.begin(); it != layers_.end(); ++it) {
      if (dynamic_cast<const void*>(it->get()) != object) continue;
      std::shared_ptr<P> layer = std::move(*it);
      layers_.erase(it);
      layers_.insert(layers_.begin(), std::move(layer));
      return;
    }
  }
  // The topmost layer of type T, or null.
  template <class T>
  T* Top() const {
    for (const std::shared_ptr<P>& layer : layers_) {
      if (auto* found = dynamic_cast<T*>(layer.get())) return found;
    }
    return nullptr;
  }

 protected:
  // The topmost layer that overrides the operation, or null.
  template <class Pmf>
  P* Layer(Pmf operation) const {
    for (const std::shared_ptr<P>& layer : layers_) {
      if (reinterpret_cast<void (*)()>(layer.get()->*operation) !=
          reinterpret_cast<void (*)()>(defaults_.*operation)) {
        return layer.get();
      }
    }
    return nullptr;
  }

 private:
  std::vector<std::shared_ptr<P>> layers_;
  P defaults_;
};

// The topmost answer of type T installed for port P, or null.
template <class T, class P>
T* TopAnswer() {
  if (auto* layers = dynamic_cast<PortLayers<P>*>(Answers<P>.get()))
    return layers->template Top<T>();
  return dynamic_cast<T*>(Answers<P>.get());
}

// Puts the answer `object` back on top of port P's layers.
template <class P>
void RaiseAnswer(const void* object) {
  if (auto* layers = dynamic_cast<PortLayers<P>*>(Answers<P>.get())) layers->Raise(object);
}

// Pushes the layer over port P's answer, turning a plain answer into the first layer of a stack.
template <class P>
void PushLayer(std::shared_ptr<P> layer);

// Installs `fake` as the top layer of each of Ports and gives it back.
template <class... Ports, class F>
F& LayerAnswer(std::unique_ptr<F> fake) {
  std::shared_ptr<F> shared = std::move(fake);
  (PushLayer<Ports>(shared), ...);
  return *shared;
}

// The stack type R of port P takes the layer; an answer installed without layers goes under it.
template <class R, class P>
void Push(std::shared_ptr<P> layer) {
  if (auto* relay = dynamic_cast<R*>(Answers<P>.get())) return relay->Push(std::move(layer));
  auto relay = std::make_shared<R>();
  if (Answers<P>) relay->Push(Answers<P>.shared());
  relay->Push(std::move(layer));
  Answers<P>.Share(std::move(relay));
}
