// The client's singletons: one object of a kind for the whole run (or for one stage), reached
// through a global. Each is a Global<T> so that it can be created, freed and, in tests, reset
// with every other one through the registry below.
#pragma once

#include <memory>
#include <utility>

class GlobalBase {
 public:
  virtual void Free() = 0;

 protected:
  GlobalBase();  // registers the global
  ~GlobalBase() = default;
};

// Frees every registered global that holds an object, the most recently registered first.
void FreeAllGlobals();

template <class T>
class Global final : public GlobalBase {
 public:
  template <class... Args>
  T& Create(Args&&... args) {
    object_ = std::make_unique<T>(std::forward<Args>(args)...);
    return *object_;
  }
  // Takes an object of T or of a class derived from it.
  template <class U>
  U& Adopt(std::unique_ptr<U> object) {
    U& ref = *object;
    object_ = std::move(object);
    return ref;
  }
  void Free() override { object_.reset(); }
  // Hands the object over, leaving the global empty.
  std::unique_ptr<T> Release() { return std::move(object_); }

  T* get() const { return object_.get(); }
  T* operator->() const { return object_.get(); }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  std::unique_ptr<T> object_;
};
