// The activity messages of the cross-server battle rooms: the stage holder's 500 rooms with
// their sixteen seats, the own room and its camp chooser, the room list; and what the battle
// server tells of the other servers' players: scores, the battle history and records, the
// rooms' chat, school and self-created art names.
#pragma once

#include "handlers/families/family_frame.h"

// Rooms and seats (activity_rooms.cpp).
void RoomOwnRecord(uint8_t sub, FamilyBody& body);   // 47
void RoomSeatTaken(uint8_t sub, FamilyBody& body);   // 48
void RoomSeatLeft(uint8_t sub, FamilyBody& body);    // 49
void RoomSeatCamp(uint8_t sub, FamilyBody& body);    // 50
void RoomSeatClosed(uint8_t sub, FamilyBody& body);  // 51
void RoomSeatRemoved(uint8_t sub, FamilyBody& body); // 52
void RoomState(uint8_t sub, FamilyBody& body);       // 53
void RoomCreated(uint8_t sub, FamilyBody& body);     // 54
void RoomClosed(uint8_t sub, FamilyBody& body);      // 55
void RoomList(uint8_t sub, FamilyBody& body);        // 57
void RoomSeatConfirm(uint8_t sub, FamilyBody& body); // 60, 61
void RoomNumbers(uint8_t sub, FamilyBody& body);     // 65

// The other servers' players and names (activity_cross_server.cpp).
void CrossServerPlayers(uint8_t sub, FamilyBody& body);  // 56
void CrossServerScores(uint8_t sub, FamilyBody& body);   // 58
void CrossServerHistory(uint8_t sub, FamilyBody& body);  // 59
void CrossServerChat(uint8_t sub, FamilyBody& body);     // 62
void CrossServerSchools(uint8_t sub, FamilyBody& body);  // 63
void CrossServerArts(uint8_t sub, FamilyBody& body);     // 64
void CrossServerRecords(uint8_t sub, FamilyBody& body);  // 68
