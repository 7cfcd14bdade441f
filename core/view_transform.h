#pragma once

#include "core/point_set.h"
#include "render/raster_surface.h"

namespace kaleidra {

// What a still picture is drawn with. The rest is as "Standard" sets it: a
// parallel pair seen from position 0, no plane shift, crosses of one size.
struct StillSettings {
    int effect;      // item of the effect group
    int background;  // item of the background group
    int size;        // "Größe": the crosses' size in pixels
    int base;        // "Basis": the stereo base
};

// One still picture: `cloud` turned by the angles and drawn with `settings`
// into the raster, at its size and pixel scale, as a frame draws it. False
// when a setting faults; the raster then holds what was drawn before the fault.
bool DrawStill(const PointSet& cloud, int AngleX, int AngleY, int AngleZ,
               const StillSettings& settings, RasterSurface& Image1);

}  // namespace kaleidra
