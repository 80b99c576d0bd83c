// What the own role's ride asks of the windows, the buttons and the managers that live above
// world/ or come later. The shell installs its implementation in CartRideLink; until it does
// (and in tests that install none) the defaults stand for "nothing there". The shell fills the
// buttons and the destination window; the boat deck, the ferry menu, the hall's lobby, the horse,
// the escort and the children keep their defaults until ships, halls, horses, escorts and
// children exist.
#pragma once

#include <cstdint>

#include "base/globals.h"

class Twb_Man;

class CartRideGameLink {
 public:
  virtual ~CartRideGameLink() = default;

  // The view-switch and get-off buttons, queued to be shown (with the get-off caption) or hidden.
  virtual void ShowRideButtons(bool /*show*/, const char* /*getOffCaption*/) {}
  // The destination window: whether it is open, and opening it for a standing vehicle.
  virtual bool DestinationOpen() const { return false; }
  virtual void OpenDestination(uint16_t /*vehicle*/, int32_t /*line*/, int32_t /*station*/) {}
  // Leaving the inside view off a ride: aboard a boat of the own role, the own man stops, the
  // map's block map and the view come back onto the boat and the steering ends.
  virtual void LeaveBoatDeck() {}
  // The ferry menu, open while the own role rides a ferry; closing it shows the control bar.
  virtual bool FerryMenuOpen() const { return false; }
  virtual void OpenFerryMenu() {}
  virtual void CloseFerryMenu() {}
  // The amusement hall's lobby window.
  virtual bool CasinoLobbyOpen() const { return false; }
  // A member of the own character's party is on an escort job.
  virtual bool PartyHasEscort() const { return false; }
  // The child that goes with a man is placed beside him and takes the vehicle number.
  virtual void PlaceChildWithParent(Twb_Man& /*man*/, int32_t /*cart*/) {}
  // A boarding man's child, when it is not on the ground, rides with him.
  virtual void SetChildCart(Twb_Man& /*man*/, int32_t /*cart*/) {}
  // The child that goes with a passenger joins the ride view's draw list at its foot point.
  virtual void AddChildToDrawList(const Twb_Man& /*man*/) {}
};

inline Global<CartRideGameLink> CartRideLink;
