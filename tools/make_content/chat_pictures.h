// The named pictures of the message window, the control bar and the chat windows, added to the
// archive the named picture database reads first.
#pragma once

class FontFace;
class MrgWriter;

// The bar's panels, gauges, status icons and buttons ("yu001" .. "yu057" as the bar draws
// them), the message window's background and mode button, the channel pop-up, the whisper-partner
// form with its buttons in both text settings and the recent-talker pop-up.
void AddChatPictures(MrgWriter& menu, FontFace& face);
