// The per-role chat settings the received-chat handlers read through the shell: the announced
// item links, refused talkers, channel switches and recent whisperers.
#pragma once

#include <cstdint>
#include <string>

struct ItemLinkSet;

// For the handlers of received chat.
void KeepAnnouncedLinks(const ItemLinkSet& links);
bool IsRefusedTalker(int32_t id);
// The per-role switch of subscription channel 1..13; on without settings.
bool ChatChannelOn(int32_t channel);
void RememberWhisperer(int32_t id, const std::string& name);
