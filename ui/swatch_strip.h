// The swatch strip: a palette's 16 colours as 16 equal swatches in one row,
// colour 0 at the left, as a control of its own class for a dialog template.
// Each swatch shows its colour exactly inside a ring of two pixels; colour 0,
// the transparent one, shows the picture's checkerboard in its lower half.
// A click on a swatch, or Enter or Space after the arrow keys chose one,
// tells the parent; so does a change of the swatch the pointer is over.
#pragma once

#include <windows.h>

constexpr char kSwatchStripClass[] = "VorlinSwatchStrip";
constexpr int kSwatchCount = 16;
// The ring around each swatch's colour, in pixels: the outer pixel the
// dialog's face, the inner one a shadow, both the highlight on the chosen
// swatch while the strip has the focus.
constexpr int kSwatchRing = 2;
// Colour 0's checkerboard: cells of this many pixels from the corner of its
// lower half, that corner's cell light grey (the picture's two colours).
constexpr int kSwatchCheckerCell = 4;

// Messages to the strip.
// lParam points to 16 COLORREFs, which the strip copies and draws.
constexpr UINT kSwatchSetColours = WM_USER + 1;
// The swatch chosen last, with the mouse or the keys: 0 to 15.
constexpr UINT kSwatchGetChosen = WM_USER + 2;
// The swatch a line should name: the one under the pointer, else the chosen
// one while the strip has the focus; -1 for none.
constexpr UINT kSwatchGetPointed = WM_USER + 3;

// The strip's notifications, in WM_COMMAND's high word.
// A swatch was clicked, or Enter or Space pressed on the chosen one.
constexpr WORD kSwatchChosen = 1;
// What kSwatchGetPointed answers may have changed.
constexpr WORD kSwatchPointed = 2;

// Registers the class for the dialogs of `instance`; once is enough, and
// again is harmless.
void RegisterSwatchStrip(HINSTANCE instance);

// Swatch `index` of a strip whose client area is `width` pixels wide and
// `height` high: [index * w, (index + 1) * w) x [0, height), w being
// width / 16; what is left over lies at the right, in the face colour.
RECT SwatchCell(int width, int height, int index);
