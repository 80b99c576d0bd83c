// The lists in which the player picks what an item becomes: books to bind, treasure books to
// combine, manuals to restore, materials to double and resources to survey.
// The book table is built in: 498 book item ids, the manuals at entries 9..253 and the treasure
// books at 255..497.
#pragma once

#include <cstddef>
#include <cstdint>

class TVorn_Form;

inline constexpr size_t kBookTableSize = 498;
// Entry i (0..497) of the book table.
uint16_t BookId(size_t entry);

// Adds the lines of the manual (mode 1) or treasure-book (mode 2) list, each the book's name,
// and keeps the books and the mode in the advanced-skill data.
void AddBookLines(TVorn_Form& list, int32_t mode);
// Line 1 refills the list with the 245 manuals, line 2 with the 243 treasure books, BindBook
// being the procedure; the mode (1 or 2) is kept in the list's Context3.
void ChooseBindingBookType(int32_t line);
void BindBook(int32_t line);
void ChooseManualToCombine(int32_t line);
void ChooseManualToRestore(int32_t line);
void ChooseDoublingMaterial(int32_t line);
void ChooseSurveyResource(int32_t line);
