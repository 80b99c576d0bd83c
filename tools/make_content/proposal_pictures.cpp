/*
 * Adds two blank panels to the menu archive, the larger under both its names because it carries no
 * text.
 */
#include "tools/make_content/proposal_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

void AddProposalPictures(MrgWriter& menu) {
  menu.Add("mag008", CountedEntry(PanelPicture(352, 255)));
  for (const char* name : {"mag011", "mag011s"})
    menu.Add(name, CountedEntry(PanelPicture(504, 261)));
}
