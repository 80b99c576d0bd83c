/*
 * Adds one 599 by 422 panel to the menu archive as a counted entry.
 */
#include "tools/make_content/famous_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

void AddFamousPictures(MrgWriter& menu) {
  menu.Add("merc02", CountedEntry(PanelPicture(599, 422)));
}
