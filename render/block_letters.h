#pragma once
// The block-letter pictures of the program's own screens: element maps in the cell codes of
// boards, drawn by the grid renderer without piece and floor layers.

#include <cstdint>

struct BlockLetterPicture {
    const uint8_t* cells;  // columns x rows cell codes, row-major
    uint8_t columns;
    uint8_t rows;
};

extern const BlockLetterPicture infoPicture;        // INFO, 15 x 5
extern const BlockLetterPicture scoreboardPicture;  // SCOREBOARD, 39 x 5
extern const BlockLetterPicture congratsPicture;    // CONGRATULATIONS!, 78 x 5
extern const BlockLetterPicture smileyPicture;      // a smiling face, 9 x 9

// A small picture drawn above a heading: the mark of an accented letter. Design units, relative
// to the centred area.
struct HeadingAccent {
    const BlockLetterPicture* picture;  // null: no accent
    int16_t x, y;
    uint8_t cell;  // its cells' size in design units; 0: the heading's cell geometry
};

// The SCOREBOARD and CONGRATULATIONS! headings of one edition, with their accents.
struct EditionHeadings {
    const BlockLetterPicture* scoreboard;
    const BlockLetterPicture* congrats;
    HeadingAccent scoreboardAccents[2];
    HeadingAccent congratsAccents[2];
};

// The headings of the edition of `code` other than English, or null.
const EditionHeadings* FindEditionHeadings(const char* code);

// The headings of the current edition; English's for an edition without its own.
const EditionHeadings& CurrentEditionHeadings();

// Draws a heading with its top-left cell at (x, y) and its two accents at their design places
// times the display scale s; the heading's cell geometry is in force afterwards.
void DrawHeadingWithAccents(const BlockLetterPicture& heading, const HeadingAccent (&accents)[2],
                            int32_t x, int32_t y, int s, int cell, int bevel, int inner);

// Draws `picture` with its top-left cell at (x, y), in the coordinates the caller has set, with
// cell size `cell`, bevel `bevel` and inner size `inner` (which stay the cell geometry).
void DrawBlockLetterPicture(const BlockLetterPicture& picture, int32_t x, int32_t y, int cell,
                            int bevel, int inner);
