// The cases of the competitions-and-events family, one group per topic file, and what they
// share. Only race_dispatch.cpp and the topic files include this.
#pragma once

#include <cstdint>
#include <string>

#include "handlers/families/family_frame.h"

class TLUMEK_Fight;
struct Human;

// The message line: Twb_NoteForm.AddNotice in the colour.
void RaceLine(const std::string& text, int32_t colour = 0);
// The battle state while a battle runs, else nullptr.
TLUMEK_Fight* RunningBattle();
// The battle's player record in use with the id, or nullptr.
Human* RacePlayerRecord(TLUMEK_Fight& fight, int32_t id);
// A player's name by id; empty when the player manager holds no such player.
std::string RacePlayerName(int32_t id);

// Contests (race_contests.cpp).
void RaceContestResult(uint8_t sub, FamilyBody& body);
void RaceWugonRace(uint8_t sub, FamilyBody& body);
void RaceHistory(uint8_t sub, FamilyBody& body);
void RacePrizeChoice(uint8_t sub, FamilyBody& body);
void RaceFactionRace(uint8_t sub, FamilyBody& body);
void RaceRestoreRole(uint8_t sub, FamilyBody& body);
void RaceTeamResult(uint8_t sub, FamilyBody& body);
void RaceNpcRaceWindow(uint8_t sub, FamilyBody& body);
void RaceTeamOverview(uint8_t sub, FamilyBody& body);
void RaceHeroRoles(uint8_t sub, FamilyBody& body);
void RaceHeroRoleTaken(uint8_t sub, FamilyBody& body);

// Invitations (race_invitations.cpp).
void RaceSparInvitation(uint8_t sub, FamilyBody& body);
void RaceSparAnswer(uint8_t sub, FamilyBody& body);
void RaceRingInvitation(uint8_t sub, FamilyBody& body);
void RaceRingAnswer(uint8_t sub, FamilyBody& body);
void RaceSummons(uint8_t sub, FamilyBody& body);
void RaceSummonsAnswer(uint8_t sub, FamilyBody& body);

// Fighters (race_fighters.cpp).
void RaceFighterCounter(uint8_t sub, FamilyBody& body);
void RaceFighterLife(uint8_t sub, FamilyBody& body);
void RaceFighterPoison(uint8_t sub, FamilyBody& body);
void RaceFighterSpecial(uint8_t sub, FamilyBody& body);
void RaceFighterMarks(uint8_t sub, FamilyBody& body);
void RaceFighterCaption(uint8_t sub, FamilyBody& body);
void RaceFighterStatusesCleared(uint8_t sub, FamilyBody& body);

// Battle field (race_field.cpp).
void RaceField(uint8_t sub, FamilyBody& body);

// Horse race and holy beasts (race_horses.cpp).
void RaceHorses(uint8_t sub, FamilyBody& body);
void RaceOpeningTime(uint8_t sub, FamilyBody& body);
void RaceHolyBeasts(uint8_t sub, FamilyBody& body);

// Event NPCs and the control bar's event fields (race_event_npcs.cpp).
void RaceEventNpcs(uint8_t sub, FamilyBody& body);
void RaceEventDisplay(uint8_t sub, FamilyBody& body);

// Champion king (race_king.cpp).
void RaceKing(uint8_t sub, FamilyBody& body);

// Storage boxes, flag sets and choice lists (race_store.cpp).
void RaceChoiceList(uint8_t sub, FamilyBody& body);
void RaceFlagSets(uint8_t sub, FamilyBody& body);
void RaceStore(uint8_t sub, FamilyBody& body);

// Rewards, role values and notices (race_rewards.cpp).
void RaceRewards(uint8_t sub, FamilyBody& body);

// Top-organisation event (race_top_org.cpp).
void RaceTopOrg(uint8_t sub, FamilyBody& body);

// Buildings, tallies and the war god (race_buildings.cpp).
void RaceBuildings(uint8_t sub, FamilyBody& body);
