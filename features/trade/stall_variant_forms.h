// What the stall's windows of both variants share: each window class exists once for the
// trade-skill stall (B) and once for the rented stall (K), each in its own global.
#pragma once

#include "ui/form_drop.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

// The variant's open window, nullptr when none.
template <class Base, class B, class K>
Base* VariantForm(bool rented, const FormGlobal<B>& b, const FormGlobal<K>& k) {
  if (rented) return k.get();
  return b.get();
}

// The variant's window, made and registered when missing.
template <class Base, class B, class K>
Base& RegisteredVariantForm(bool rented, FormGlobal<B>& b, FormGlobal<K>& k) {
  if (rented) return RegisteredForm(k);
  return RegisteredForm(b);
}

// The window leaves its global and the window manager (freed at the manager's next tick); the
// window that was modal when it opened is modal again while it is still registered.
template <class B, class K>
void DropVariantForm(const Twb_Form* window, FormGlobal<B>& b, FormGlobal<K>& k,
                     Twb_Form* giveModalityTo = nullptr) {
  if (b.get() == window) {
    DropForm(b);
  } else if (k.get() == window) {
    DropForm(k);
  }
  if (MenuHandler && giveModalityTo && MenuHandler->IsRegistered(giveModalityTo))
    MenuHandler->SetModal(1, giveModalityTo);
}
