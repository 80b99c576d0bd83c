// The request builder: one operation per client request, each writing the code and fields and
// handing the bytes to the connection's Send. Bytes are written before the code substitution.
// A field that cannot be written (a negative 4-byte value, a coordinate outside 16 bits, a
// text too long for its length) raises RangeError before anything is queued.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"

// A group member's place in the group requests.
struct GroupMemberPlace {
  int32_t id = 0;
  int32_t x = 0, y = 0;
};

class Twb_MsgSender {
 public:
  Twb_MsgSender();  // the last notice time is now, the sequence counter 0

  uint32_t NextSequence();
  uint32_t GetSequence() const { return sequence_; }
  void SetSequence(uint32_t value) { sequence_ = value; }
  void ForgetWalkTarget();
  static bool InRect(int32_t left, int32_t top, int32_t y, int32_t x, int32_t bottom,
                     int32_t right);
  static std::string WordBytes(uint16_t value);
  static std::string IntBytes(int32_t value);
  // Sends nothing: puts the remaining points into the message log.
  void ShowPointsNotice();

  // Account, password and chat.
  void SendLogin(std::string_view account, std::string_view password);
  void SendSetPassword(std::string_view password, std::string_view secondaryCode);
  void SendChangePassword(std::string_view oldPassword, std::string_view newPassword,
                          std::string_view third);
  void SendDeleteRole(std::string_view password, std::string_view secondaryCode);
  void SendEchoValue(int32_t value);
  void SendReferrer(int32_t playerId, int32_t value);
  void SendServerAddress();
  // `links` is the chat editor's item-link block (a count byte, then 5 bytes per item); an
  // empty block is written as the count 0.
  void SendChat(uint8_t channel, std::string_view links, std::string_view text);
  void SendWhisper(int32_t targetId, std::string_view links, std::string_view text);
  void SendTalkNear(std::string_view links, std::string_view text);
  // [4][count][ids][links][text] to the characters around the own one, at most 255 of them.
  void SendTalkToIds(const std::vector<int32_t>& ids, std::string_view links,
                     std::string_view text);
  void SendLogout();
  void SendChannelSettings(std::string_view settings);
  void SendSpecialSettings(std::string_view settings);
  void SendItemEffectAck() {}  // sends nothing

  // Movement and scenes.
  void SendWalk(int32_t x, int32_t y, int32_t tx, int32_t ty);
  void SetPosition(int32_t x, int32_t y, uint8_t facing);
  void SendGroupPosition(int32_t x, int32_t y, uint8_t facing,
                         const std::vector<GroupMemberPlace>& members);
  void SendSceneChanged(uint16_t map, int32_t x, int32_t y, uint8_t facing);
  void ChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t facing);
  void SendGroupSceneChange(uint16_t map, uint8_t facing,
                            const std::vector<GroupMemberPlace>& members);
  void SendGroupMove(const std::vector<GroupMemberPlace>& members);
  void SendMoveNotice(uint8_t kind);

  // Items.
  void SendUseItem(uint16_t item, uint16_t slot, uint8_t a, uint8_t b, int32_t value = 0);
  void SendDropItem(uint16_t item, uint16_t count, uint8_t kind, int32_t x, int32_t y);
  void SendBonusData(std::string_view data);
  void SendPickUp(uint16_t item, uint16_t amount, uint8_t kind, int32_t x, int32_t y);
  void SendEquipItem(uint8_t slot, uint16_t row, uint16_t value, uint8_t kind);
  void SendUnequipSlot(uint8_t slot);

  // The role and the command panel.
  // `button` is the command panel's action button (4000..4025); its low byte is the action.
  void SendManAction(int32_t targetId, int32_t button);
  void SendNickname(std::string_view nickname);
  void SendSelectRole(uint8_t slot, std::string_view name);
  void SendClientReport();
  void SendCreateRole(uint8_t slot, std::string_view name);
  void SendMenuAnswer49(uint8_t answer, int32_t value);
  // The resource family's answers (49): the typed verification code, [171][2] and its first four
  // bytes, or a new code asked, [171][1]; a confession accepted (1) or refused (2), [179][2];
  // the strengthening's conversion, [175][2].
  void SendPassCode(std::string_view typed);
  void SendPassCodeAgain();
  void SendConfessionAnswer(uint8_t answer, int32_t playerId);
  void SendStrengthenConvert();
  void SendInnerPower(uint8_t value);
  void SendSelectMartialArt(uint8_t flag, uint16_t skill);
  void SendInspectTarget(int32_t id);
  void SendConfirmWithPassword(std::string_view password, std::string_view secondaryCode);
  void SendNpcPick(int32_t number);
  void SendPendingActionDone();
  // The scene number and seconds the game master typed; the request carries the scene's last
  // digit (9602 standing in for a scene outside 9601..9613) and 300 seconds for none.
  void SendGmSceneTimer(int32_t scene, int32_t seconds);
  // Kinds 0..10; `value` is the man id of kind 2 and the number of kind 3.
  void SendObserve(int32_t kind, int32_t value = 0);
  void SendMartialCreateCommand(uint8_t sub, std::string_view data);
  // A package chosen for a stored-value card: the server takes cards through SendUsePointCard
  // and has no request for the choice, so nothing is sent.
  void SendPointCard(std::string_view /*card*/, std::string_view /*password*/,
                     uint8_t /*package*/) {}

  // Parties.
  void SendPartyName(std::string_view name);
  void SendDisbandParty();
  void SendPartyPickMember(int32_t manId);
  void SendLeaveParty();
  void SendPartyPickOutsider(int32_t manId);
  void SendPartyRequest(uint8_t kind, int32_t manId);

  // Asks the server to start a battle; nothing is sent for a game master unless the battle
  // type is 6.
  struct FieldAction {
    int32_t opponent = 0;
    uint8_t s1 = 1, s2 = 0, opponentIsMan = 0, battleKind = 0, s3 = 0, battleType = 0;
    int32_t ground = 0;
    int32_t random = 0;
    uint16_t eventNumber = 0;
    uint16_t extra = 0;
  };
  void SendFieldAction(const FieldAction& action);

  // Organisations and the own faction.
  void SendRecommendFounder(int32_t playerId);
  void SendFoundOrganisation(std::string_view name);
  void SendHandOverLeader(int32_t playerId);
  void SendOrgTakeMoney(int32_t amount, uint8_t sub = 1);
  void SendOrgDonateMoney(int32_t amount, uint8_t sub = 2);
  void SendRecruitMember(int32_t playerId);
  // A member in the scene goes by id with no name, one elsewhere by id 0 and the name.
  void SendOrgReport(int32_t playerId, std::string_view name);
  void SendOrgCommand(uint8_t sub);
  void SendLeaderVote(uint8_t sub);
  void SendSetMemberRank(int32_t playerId, uint8_t rank, std::string_view name);
  void SendSetMemberTitle(int32_t playerId, std::string_view title);
  void SendJoinAnswer(uint8_t sub, int32_t playerId);
  void SendDissolveOrganisation(std::string_view password);
  // Sub-code 4 carries the name, 5 the organisation and the password, 6 the organisation.
  void SendOrgMerge(uint8_t sub, int32_t orgId, std::string_view text = {});
  void SendExpelMember();
  void SendOrgRules(std::string_view text);
  void SendOrgMailAll();
  void SendOrgDiplomacy(uint8_t sub, std::string_view orgName);
  void SendOrgDiplomacyAnswer(uint8_t kind, uint8_t answer, std::string_view orgName);
  // Sub-code 1 carries `value`; 2 the choice `value` (nothing for one above 9) and the amount
  // (nothing unless above 0) as 8 bytes.
  void SendOrgMembership(uint8_t sub, uint8_t value, int32_t amount = 0);
  void SendFactionCommand(uint8_t sub, std::string_view data);  // sub-codes 1..40

  // Shop, trade, bank, auction, escort, post office, bounty and stalls.
  void SendShopBuy(std::string_view records);
  void SendShopSell(std::string_view records);
  void SendShopRefresh();
  // Nothing, and no error, for a game master of the trade set.
  void SendTradeAsk(int32_t playerId);
  void SendTradeStep(uint8_t step);
  void SendTradeItem(uint8_t op, uint16_t a, uint16_t b, uint8_t c, uint8_t last);
  void SendTradeMoney(int32_t amount);
  void SendBankMoney(uint8_t sub, int32_t amount);
  void SendBankRemit(int32_t amount, std::string_view name);
  void SendBankItem(uint8_t sub, uint16_t a, uint16_t b, uint8_t c, uint16_t d);
  void SendStoreItem(uint16_t a, uint16_t b, uint8_t c);
  // A locked bank gets its notice instead.
  void SendBankOpen();
  void SendAuctionOpen();
  void SendAuctionClose();
  void SendAuctionBid(uint8_t k, int32_t price);
  void SendAuctionOffer(uint8_t k, uint16_t a, uint16_t b, uint8_t c, uint8_t d, int32_t price);
  void SendEscortJob(uint8_t sub);
  void SendEscortDeliver(uint16_t a, uint16_t b, uint8_t c);
  void SendEscortListAsk();
  void SendEscortConsign(std::string_view name, uint16_t a, uint16_t b, uint8_t c, uint8_t d);
  void SendEscortReceive(std::string_view data);
  void SendPostJob(uint8_t sub, int32_t id);
  void SendPostDeliver(uint16_t a, uint16_t b, uint8_t c);
  void SendBountyPost(std::string_view name, int32_t amount);
  void SendBountyLicence();
  void SendStallCommand(uint8_t sub, std::string_view data);  // sub-codes 1..50

  // Mail, friends, gifts, marriage, partners and children.
  void SendMail(const std::vector<std::string>& receivers, std::string_view text);
  void SendMailVariant(std::string_view text);
  void SendMailCheck();
  void SendMailRead(uint8_t index);
  // One byte per marked line of the mail list, its index; RangeError past line 255.
  void SendMailDelete(const std::vector<bool>& marked);
  // To the ticked friends who are in the scene (at most 255); nothing when none is.
  void SendTalkFriends(std::string_view links, std::string_view text);
  void SendRecommendMentor(int32_t playerId);
  void SendLootPermission(int32_t playerId);
  void SendGiveFlowers(uint16_t choice, uint16_t b, uint8_t c, int32_t playerId);
  // The name padded with spaces to 8 bytes; RangeError beyond 8.
  void SendSkyLantern(int32_t playerId, uint16_t value, std::string_view name);
  void SendWeddingCommand(std::string_view data);
  void SendMarryPick(int32_t playerId);
  void SendMarryPick2(int32_t playerId);
  void SendMarryItem(uint16_t item, uint16_t a, uint8_t b);
  void SendDivorce(int32_t playerId);
  void SendMarryConfirm(int32_t playerId, uint8_t answer);
  void SendMarryText(uint8_t sub, std::string_view text);
  void SendPartnerPick(uint8_t sub, int32_t playerId);
  void SendPartnerAnswer(uint8_t sub, int32_t playerId, uint8_t answer);
  void SendPartnerCommand(uint8_t sub);
  void SendChildCommand(uint8_t sub, std::string_view data);

  // Work, martial arts, skills and items.
  void SendWorkAction(uint8_t kind, uint8_t type, uint8_t a, uint16_t b, uint16_t c, uint8_t d);
  void SendWorkValue(uint8_t a, uint16_t b);
  void SendWorkSpot(uint8_t a, uint8_t b, uint16_t c, uint16_t d, uint8_t e);
  // Nothing while no study window exists.
  void SendStudyWugon(uint16_t a, uint16_t skill, uint16_t steps);
  void SendReadBook(uint16_t a, uint16_t b, uint8_t c);
  void SendUseForce(uint8_t sub, int32_t value = 0);  // the value only when not 0
  // Reads the practice window: offline practice leaves the game, a refill value frees it.
  void SendDrillWugon(uint16_t skill, uint8_t b);
  void SendCompose(uint16_t recipe, uint16_t count, uint16_t value, uint8_t b);
  void SendItemAction(uint16_t item, uint16_t slot, uint8_t b);
  // `value` and `text` as the sub-code's row takes them.
  void SendComposeRequest(uint8_t sub, uint16_t value = 0, std::string_view text = {});
  void SendRebirthAttributes(const uint8_t (&attributes)[7], int32_t schoolChoice);
  // Nothing while a battle runs or is shown.
  void SendMiniGameResult(uint8_t kind, uint8_t value);
  // The text goes out for kind 2 only.
  void SendFireworkUse(uint8_t kind, uint16_t item, uint16_t value, uint8_t target,
                       std::string_view text = {});
  void SendSkillOnMan(int32_t manId);
  void SendManOrder154(int32_t manId);
  void SendDeleteSkill(uint8_t kind, std::string_view password, std::string_view secondaryCode,
                       std::string_view skill);
  void SendMapOpen();
  void SendMonsterMeet(const std::vector<uint16_t>& ids);
  void SendMonsterLeave(const std::vector<uint16_t>& ids);
  void SendFaceChange(uint8_t a, uint8_t b, int32_t kind);  // kind 1..3 is written last

  // Events, NPC services, command-panel orders and game-master tools.
  void SendFlag36Five(uint8_t value);
  void SendFlag36(uint8_t sub, uint8_t value);
  void SendFlag36Set(uint8_t sub);
  void SendFlag36Clear(uint8_t sub);
  void SendNpcService(uint16_t service);
  void SendBillboardFirst();
  void SendBillboard(uint8_t sub);
  void SendHeadquartersStep1();
  void SendHeadquartersStep2();
  void SendHeadquartersCommand();
  void SendScriptedService59();
  void SendScriptedService133();
  // `value`, `b` and `text` as the sub-code's row takes them; sub-codes 1..23.
  void SendServiceRequest(uint8_t sub, int32_t value = 0, uint8_t b = 0,
                          std::string_view text = {});
  // Every 16-bit value must lie in 0..65535 and the first list hold at most 255 entries.
  void SendEventRun(int32_t event, int32_t value, const std::vector<int32_t>& first,
                    const std::vector<int32_t>& second);
  void SendEventAnswer(int32_t a, int32_t b);
  void SendChecksumAnswer(uint8_t sub, std::string_view list);
  void SendOptionToggle(uint8_t sub);
  void SendPanel119();
  void SendPanel140();
  void SendSwitch127(uint8_t sub);
  void SendText127(std::string_view data);
  void SendHelpCall(const std::vector<int32_t>& ids);  // the first 255 ids
  // [17][target:4][emotion:1] and the ids of the men who see it, 4 bytes each.
  void SendEmotion(int32_t target, uint8_t emotion, const std::vector<int32_t>& viewers);
  void SendRescue(uint16_t id);
  void SendMercenaryChoice(uint16_t a, int32_t b);
  void SendCatchEnemy(int32_t playerId);
  // Keeps the order for the answer; a game master of the jail-log set also appends it to the
  // jail log.
  void SendGmJail(int32_t target, uint8_t command, uint8_t days);
  void SendGmCommand(int32_t target, uint8_t command, std::string_view text);
  void SendGmValue(int32_t target, uint8_t command, uint16_t value, uint8_t b);
  void SendGmText(int32_t target, uint8_t command, std::string_view text);
  void SendGmItemCommand(int32_t target, uint8_t command, uint16_t item);
  // Reads "\SERVER.INI" of the client folder into the server lines (at most 10,001).
  void ReadServerList();
  const std::vector<std::string>& ServerLines() const { return serverLines_; }

  // Recreation, table games, carts, ships, guns and the battle's own messages.
  void SendBattleMessage(uint8_t code, std::string_view data);
  void SendDiceCommand(uint8_t sub);
  void SendDiceBets(std::string_view bets);
  void SendLotteryNumbers(uint8_t a, uint8_t b, uint8_t c);
  void SendTeamDiceBet(uint8_t sub, int32_t amount);
  void SendTeamDiceStep(uint8_t sub);
  // Sub-codes 4..6 go without their data; the dedicated table moves are not sent here.
  void SendGameTableCommand(uint8_t sub, std::string_view data);
  void SendCartCommand(std::string_view data);  // the data starts with its sub-code
  // Sub-codes 1..70; every sent request finishes the running scripted effect.
  void SendShipCommand(uint8_t sub, std::string_view data);
  void SendGunCommand(uint8_t sub, std::string_view data);  // sub-codes 1..20

  // An item as the bags hold it: [item:2][value:2][kind:1] on the wire.
  struct ItemTriple {
    uint16_t item = 0, value = 0;
    uint8_t kind = 0;
  };

  // Q-pets and mercenaries (151.1 to 151.20).
  // Nothing is sent when no entry of the mercenary table has this id.
  void SendMercenaryName(int32_t mercenaryId, std::string_view name);
  void SendPetScripted2();
  void SendPetScripted3();
  void SendMercenaryPick(uint8_t entry);
  void SendMercenaryHire(uint8_t entry);
  // Kind 1 is the list window's choice (151.6); kind 0 writes 151.4 [2][value:2][text].
  void SendMercenaryList(int32_t kind, uint16_t value, std::string_view text = {});
  // Kind 1 buys the pet; kind 2 is the scripted pet shop.
  void SendPetStore(int32_t kind, uint8_t pet = 0);
  void SendPetRename(std::string_view name);
  void SendPetService9();
  void SendPetService10();
  void SendPetCollect(uint8_t pet);
  void SendPetChoice12(uint8_t choice);
  void SendPetFeed(uint16_t item);
  void SendPetFeed14();
  void SendPetFeed15(uint16_t item);
  void SendPetPunish();
  void SendPetScold();
  void SendPetPoints(std::string_view points);
  void SendPetService19();
  void SendPetService20();

  // Pet trade, pet backpack, life skills, the little ghost (151.21 to 151.46).
  void SendPetTradeRequest(int32_t manId);
  void SendPetTradeButton(uint8_t button);
  // `records` are 6-byte [item:2][count:2][kind:1][1] records.
  void SendPetTradeItems(uint8_t op, std::string_view records);
  void SendPetTradeMoney(int32_t amount);
  void SendPetListRequest();
  void SendMercenaryCommand();
  void SendPetSkill(std::string_view choice);
  // 29 and 28 carry the backpack window's two lists of [item:2][value:2][kind:1] records
  // (kept for the answer); 31 gives and 32 takes money.
  void SendPetBankCommand(uint8_t sub, std::string_view records, int32_t amount = 0);
  // Kinds 1..4 [kind][text]; 5 [5][playerId:4][text]; 6 [6][playerId:4].
  void SendPetLifeSkillCommand(int32_t kind, int32_t playerId, std::string_view text);
  void SendPetRoamStart();
  void SendPetRoamReport();
  void SendPetScriptedRequest();
  void SendDevilName(uint8_t sub, std::string_view name);  // 40 a new ghost, 42 a new name
  void SendDevilCommand(uint8_t sub);                      // 41
  void SendDevilItem(const ItemTriple& item);
  // 44 and 46 bare; 45 [action][a][b], the battle's current ghost action.
  void SendEquipCommand(uint8_t sub, std::string_view action = {}, uint8_t a = 0, uint8_t b = 0);

  // Table games and item actions (152); the table and seat are the own hall seat.
  void SendGoMove(uint8_t colour, uint8_t row, uint8_t column);
  void SendGoPass();
  void SendGoRequest(uint8_t kind, uint8_t answer);
  void SendGoAgain(uint8_t choice);
  void SendGobangMove(uint8_t colour, uint8_t row, uint8_t column);
  void SendGobangWinMove(uint8_t colour, uint8_t row, uint8_t column, uint8_t d);
  void SendGobangRequest(uint8_t kind, uint8_t answer);
  void SendGobangAgain(uint8_t choice);
  void SendChessMove(uint8_t piece, uint8_t from, uint8_t to, uint8_t flag);
  void SendChessCheck(uint8_t piece, uint8_t square, uint8_t general);
  void SendChessCommand61();
  void SendChessCommand62(uint8_t answer);
  void SendChessCommand63();
  void SendChessCommand65(uint8_t answer);
  // 41 starts the table (the plays are ignored); 43..53 carry the plays.
  void SendMahjongCommand(uint8_t sub, std::string_view plays = {});
  void SendCatchGameScore(uint16_t caught);
  // The inventory and the shortcut bar pass [kind][0][slot].
  void SendItemCommand152(std::string_view data);
  void SendChildSkill(std::string_view data);
  void SendStudyQuickSpend();
  void SendCodeConfirm152(std::string_view password, std::string_view code);

  // Masters, study, strongbox, porter and travel (153).
  void SendQueryPlayer(int32_t manId);
  void SendMasterCommand6(int32_t manId);
  void SendTakeMaster(int32_t manId);
  void SendTakeMaster8(int32_t manId);
  void SendDiscipleCommand9(int32_t discipleId);
  void SendDiscipleCommand10(std::string_view name);
  void SendDiscipleCommand11(std::string_view name);
  void SendTeachArts(std::string_view records);  // [art:2][level:2] each
  void SendTeachMessage(std::string_view text);
  // [art:4], then [condition:1][value:4] for each filled condition.
  void SendLearnCondition(std::string_view conditions);
  void SendBecomeTeacher();
  void SendDiscipleAnswer(int32_t requesterId, uint8_t answer);
  void SendTeachOfferAnswer(int32_t offerId, uint8_t answer);
  // Nothing, and no sequence value drawn, while the study window does not exist.
  void SendStudyFromMaster(int32_t masterId, uint16_t art, uint16_t count);
  void SendCodeConfirm153(std::string_view password, std::string_view code);
  // 30 to 34 and the bare sub-codes; while a travel item is pending only 33 and 34 go out.
  void SendTeleport(uint8_t sub, uint8_t choice = 0);
  void SendStrongBoxApply(std::string_view code);
  void SendStrongBoxCode(std::string_view code);
  void SendStrongBoxCommand(std::string_view code, const ItemTriple& entry, uint8_t count);
  void SendStrongBoxItem(const ItemTriple& item);
  void SendPorterStore(std::string_view records);
  void SendPayRent();

  // The home: cabinet, bookcase and layout (157).
  void SendHomeLayoutCommand(uint8_t sub);  // 1 or 4
  void SendHomeCommand157(uint8_t sub, std::string_view data);
  void SendHomeCommandByte157(uint8_t sub);
  void SendHomeStoreOpen(uint8_t sub, uint8_t number);  // 6 a store, 5 a furniture object
  void SendHomeStoreItem(uint8_t sub, uint8_t store, const ItemTriple& item);  // 7 in, 8 out
  void SendHomeStoreClose(uint8_t sub, uint8_t store);                         // 14
  // The authorisation menu's orders 157.9 to 157.13: the caller's bytes begin with the
  // sub-code and the house byte.
  void SendHomeData157(std::string_view data);

  // Plots and houses, furniture, stalls, chandlery, buy-up and porter (158.1 to 158.39).
  void SendBuyLand(uint16_t plot, uint8_t floor);
  void SendHireHomeMercenary(uint16_t plot, uint8_t floor, uint8_t entry);
  void SendHomeCommand3();
  void SendHomeInput4(std::string_view text);
  void SendHomeInput5(std::string_view text);
  void SendPlotCommand6();
  void SendPlotCommand7();
  void SendPlotCommand8One();
  void SendPlotCommand8Two();
  void SendPlotInput9(uint8_t kind, std::string_view text);
  void SendHomeAnswer10(uint8_t choice);
  void SendLoanAmount(int32_t playerId, int32_t amount);
  void SendTradeAnswer12(uint16_t plot, int32_t a, int32_t b, uint8_t answer);
  void SendPayLoan();
  // The tax class byte follows from the house's style byte.
  void SendPlotCommand15(uint16_t house, uint8_t style);
  void SendUseObject16();
  void SendBuyUpStall(uint8_t line, uint16_t item, uint16_t count, int32_t price);
  void SendHomeConfirm18(uint8_t n);
  void SendHomeConfirm19(uint8_t line);
  void SendUseObject20();
  void SendSaleStallItem(uint8_t line, const ItemTriple& item, int32_t price);
  void SendHomeConfirm22(uint8_t entry);
  void SendChandleryBuy(std::string_view records);  // [slot:1][item:2][value:2][kind:1] each
  void SendLandCommand();
  void SendSellLand(uint16_t plot, uint8_t floor);
  void SendHomeTrade26(uint16_t plot, uint8_t floor, int32_t buyerId, int32_t price);
  void SendTradeAnswer27(uint16_t plot, uint8_t n, int32_t a, int32_t b, uint8_t answer);
  void SendChandleryOpen();
  void SendBuyUpOpen();
  void SendPayTax(uint16_t plot, uint8_t floor);
  void SendHomeInput31(int32_t amount);
  void SendHomeInput32(int32_t amount);
  void SendUseObject33();
  void SendUseObject34();
  void SendHomeRest35();
  void SendHomeCallback36();
  void SendWorkCommand37();
  // Also tells the message log that the porter is dismissed.
  void SendDepositToPorter();
  void SendItemAck39(uint8_t work);
  void SendPaidRestStart();  // 87.4
  // [87][seq:4][check:1]: the rest price accepted, and the overnight rest's end.
  void SendRestConfirm();
  void SendRestEnd();

  // Logistics centre, advanced skills, servants, sect merge, sea war and services (158.40+).
  void SendExpress40();
  void SendExpress42();
  void SendExpress44();
  void SendExpress47();
  void SendLogisticsStore(uint16_t item, uint16_t value, uint16_t count);
  void SendAuthorise(uint8_t kind, std::string_view name);  // 1 grants, 2 withdraws
  void SendLogisticsCollect(std::string_view name);
  void SendLogisticsDropPermitter(std::string_view name);
  void SendLogisticsTake(int32_t ownerId, uint16_t item, uint16_t value, uint16_t count);
  void SendSkillPractice(uint8_t skill);
  void SendBookPractice(uint16_t book);  // the book id's low byte
  void SendTrainSkill(uint8_t skill, uint8_t level);
  void SendStudyBook(uint16_t book);
  void SendSkillBook74(uint8_t slot, uint8_t state);
  void SendSkillBook80(uint8_t slot, uint8_t state, const ItemTriple& item);
  void SendBuyOwl();
  void SendOwlReturn(uint8_t state);
  void SendHireServant();
  void SendDismissServant();
  void SendHqEnter(uint8_t choice);
  void SendHireBookBoy(uint8_t kind);
  void SendNpcService56();
  void SendCompose57();
  void SendSectMergeInvite(int32_t sect);
  void SendSectMergeAnswer(uint8_t answer);
  void SendFactionAnswer60(uint8_t answer);
  void SendSectMergeReview();
  void SendWishText(uint8_t light, std::string_view text);
  void SendWish(uint8_t light);
  void SendUseItem64();
  void SendJewelBoxPut(uint16_t item, uint8_t count);
  void SendJewelBoxTake(uint16_t item, uint8_t count);
  void SendSeaFacility67(int32_t characterId, uint16_t facility);
  void SendSeaFacility68(int32_t boatId, uint16_t facility);
  void SendBlastBoatTarget(int32_t x, int32_t y);
  // 70 enters the sea headquarters (refused while the war is marked); 71 joins the war.
  void SendJoinSiege(uint8_t sub, uint8_t side = 0);
  void SendBuyBlastBoat();
  void SendPointExchange(uint8_t kind, uint16_t count);
  void SendCrystalMake();
  void SendCrystalMake78(uint16_t first, uint16_t second, uint16_t third);
  void SendDoublingMaterial(uint16_t item);
  void SendAddHole(const ItemTriple& piece);
  void SendDollCart(const ItemTriple& used);
  void SendComposeBook(uint16_t manual, const ItemTriple& used);
  void SendRestoreBook(uint16_t book, const ItemTriple& used);
  void SendNpcService85(uint8_t choice);
  void SendServiceCommand158(uint8_t sub, std::string_view data = {});  // 86 or 87

  // Advanced work, resource areas, repair and the gold stove (160).
  struct AdvancedWork {
    uint8_t step = 0, kind = 0;
    uint16_t a = 0, b = 0, c = 0;
    uint8_t d = 0;
  };
  // `sub` 0 writes the sub-code 4.
  void SendAdvancedWork(const AdvancedWork& work, uint8_t sub = 0);
  void SendResourceCommand1(const ItemTriple& item, uint16_t resource);
  void SendRadarCommand(uint16_t target, uint8_t mode);  // 1 starts, 2 stops
  void SendAuthoriseWorker(uint16_t area, int32_t playerId);
  void SendPracticeBook(uint8_t skill, uint8_t level);
  void SendResourceCommand7(uint16_t area);
  void SendResourceCommand8(const ItemTriple& item, uint16_t extra);
  void SendInviteWorker(int32_t manId, const ItemTriple& used);
  void SendRepairItem(const ItemTriple& item, uint16_t recipe);
  void SendRepairCrystal(const ItemTriple& item);
  void SendRepairCommand14(const ItemTriple& item);
  void SendRepairCommand15(uint8_t n, const ItemTriple& item);
  void SendRepairPay(int32_t amount);
  void SendRepairStart(uint8_t mode);  // 1 starts, 2 on closing
  void SendWorkCursor() {}             // the server is not told of the work cursor
  void SendGoldStove(uint16_t count);
  void SendGoldStoveStop();
  void SendComposeInterrupted();

  // Lotteries, word collection and prizes (162).
  void SendLotteryCardCommand();
  void SendGiftExchange(uint8_t choice, std::string_view records);  // [slot:1][count:2] each
  void SendChooseWord(uint8_t choice);
  // `result` is the dialog's: 1 yes, 0 no; any other writes no answer byte.
  void SendCardTradeAnswer(int32_t manId, int32_t result);
  // One record per word slot (numbered from 1) whose count is not 0.
  void SendWordExchange(const std::vector<uint16_t>& counts);
  void SendWordCommand(uint8_t sub);  // 7, 8 or 9
  void SendWordCash(int32_t amount);
  void SendLottoNumbers21(std::string_view numbers);
  void SendLottoTickets(uint16_t count);
  void SendLottoNumbers23(std::string_view table);
  void SendLottoNumbers24(std::string_view table);
  void SendLottoNumbers25(std::string_view table);
  void SendLottoPrizePage(uint16_t period, uint16_t page);
  void SendLotteryBuy(uint16_t number);
  void SendLottoPeriod(uint16_t period);  // the control bar keeps it first

  // Contests, horses, shark games, sea zones, mail service and item proofs.
  void SendRaceCommand(uint8_t sub, std::string_view data = {});  // 155; 0 builds nothing
  void SendHorseName(std::string_view name);
  void SendHorseCommand(uint8_t kind);
  void SendHorseCall();
  void SendHorseStable();
  void SendHorseDiscard();
  void SendHorseBuy(uint8_t horse);
  // A ground click in direct-move mode: sent only for a free cell other than the own one
  // within the mode's range.
  void SendDirectMove(int32_t targetX, int32_t targetY);
  void SendSharkGameCommand(std::string_view fields);  // 159: the sub-code and its fields
  void SendConvert(uint8_t sub, std::string_view data = {});
  void SendSeaZoneCommand(uint8_t sub, std::string_view data = {});
  void SendServiceMail(std::string_view text);
  void SendServiceTalk(std::string_view text);
  void SendMailCommand(uint8_t n);
  void SendMailPostingCommand(uint8_t n);
  void SendItemProof5();
  void SendItemProof6();
  void SendRaw(std::string message);

 private:
  int32_t lastTargetX_ = -1, lastTargetY_ = -1;
  int32_t lastStartX_ = 0, lastStartY_ = 0;
  uint32_t sequence_ = 0;
  uint32_t lastNoticeTime_;
  int32_t walkCounter_ = 0;
  std::vector<std::string> serverLines_;  // the server list, read once from the settings file
};

inline Global<Twb_MsgSender> MsgSender;

// Hands a built request to the connection; std::logic_error when there is none.
void QueueRequest(std::string message);
