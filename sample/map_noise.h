// Smooth value noise for the sample's generated maps: the same seed, layer and place
// always give the same value, so the maps are the same at every build.
#pragma once

namespace sample {

// A value in 0..1 at (x, y): lattice values every `scale` units, blended with a smooth
// step. Each layer is an independent field of the seed.
double ValueNoise(unsigned seed, double x, double y, double scale, unsigned layer);

}  // namespace sample
