/*
 * Adds a plain window panel and a button strip to the caller's archive; nothing is written to disk
 * here.
 */
#include "tools/make_content/sea_beast_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

void AddSeaBeastPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("market01", CountedEntry(PanelPicture(522, 397)));
  // The window draws the second 86 x 30 frame.
  menu.Add("lote01", CountedEntry(ButtonStrip(face, 86, 30, "")));
}
