// The command panel's answer procedures: the continuations other features hand to their
// questions, prompts and target picks, because the panel lives for the whole game stage.
#pragma once

#include <cstdint>
#include <string>

// ---- Answers to questions ----
// [49][1 accept or 2 refuse][challenger id:4].
void AnswerDuelChallenge(bool confirmed, int32_t challengerId);
// [137][kind][1 or 2][the diplomacy partner's name]; kinds outside 1..4 send nothing.
void AnswerOrgDiplomacy(bool confirmed, int32_t kind);
void ConfirmDivorce(bool confirmed);
void ConfirmPaidDivorce(bool confirmed);
void AnswerDivorceRequest(bool confirmed, int32_t playerId);
void AnswerDieForLove(bool confirmed);
void AnswerJointTraining(bool confirmed, int32_t partnerId);
void ConfirmBuyBlastShip(bool confirmed);
// [158][82] with the last used item.
void ConfirmDollCart(bool confirmed);
// A party invitation: refused, or refused on horseback with the notice, or accepted.
void AnswerPartyInvitation(bool confirmed, int32_t inviterId);
// The nickname prompt: refused with "不正确的新外号" for a forbidden word or a bad name.
void ChangeNickname(bool confirmed, const std::string& text);
// Self-castration: refused for a female role and for one castrated before, else the window.
void CastrationProcedure();

// ---- The school head's prompts (the shared pending value 1..4 chose them) ----
void WarnSchoolMember(bool confirmed, const std::string& name);
void CancelSchoolWarning(bool confirmed, const std::string& name);
void AskSchoolTitle(bool confirmed, const std::string& name);
void SendSchoolTitle(bool confirmed, const std::string& title);
void AskHandOverSchool(bool confirmed, const std::string& name);
void HandOverSchool(bool confirmed);

// ---- The school action and the founding poll ----
// Runs the action the panel remembered when it opened the explanation pages.
void RunSchoolAction();
// The founding poll's time is up (or answered): [161][33], and the timed box hidden.
void AnswerApprenticeCall(bool confirmed);

// ---- Target picks, run on the player's click ----
void PickMarriagePartner();
void PickEventPartner();
// The watching service's pick: asks the server about another man the character manager knows.
void AskAboutPickedMan();
void PickLoveMessageTarget();
// `item` is the item number the cursor keeps.
void PickAskTarget(uint16_t item);
// Ends the love-message action: the heart circle, [163][11] and the pick.
void EndHeartCircleCommand();

// Fireworks from item 37006 on: the sky shows, the character firework (the panel's firework
// text) and the single fires at the mouse.
void UseFireworkItem(uint16_t item, uint16_t value, uint8_t target);
