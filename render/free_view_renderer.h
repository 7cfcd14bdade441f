#pragma once

#include "render/frame_input.h"
#include "render/raster_surface.h"

namespace kaleidra {

// Draws the frame for the views without glasses: clears the surface to the
// background and draws the views side by side ("Kreuzblick": view 1, the
// left eye's, in the right half; "Parallelblick": in the left half) or one
// over the whole area ("Wackelbild": view 2 while WiggleSecond). Each view is
// exactly what the glasses renderers draw of it in an area of that size, moved
// into its place and clipped to it: for the colour pairs in one colour, white
// on black and black on white; for "Chroma", "Pulfrich" and "Grau" in their
// depth colours and order. Throws FloatingPointFault as they do; what was
// drawn until then stays, and no clip is left behind.
void Anzeige_Frei(RasterSurface& Image1, const FrameInput& in);

}  // namespace kaleidra
