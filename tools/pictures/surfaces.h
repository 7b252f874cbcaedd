#pragma once

#include "body.h"
#include "craters.h"

#include <vector>

namespace cosmo::pictures {

// The near side of the Moon: dark lava seas in their real places, bright highlands and the
// ray craters Tycho, Copernicus, Kepler and Aristarchus.
class MoonSurface {
  public:
    MoonSurface();
    Material operator()(const SurfacePoint& s) const;
    // Craters for the relief.
    double height(const Vec3& dir) const { return crater_height(craters_, dir); }

  private:
    std::vector<Vec3> sea_centres_;
    std::vector<double> sizes_;
    std::vector<Crater> craters_;
    Vec3 tycho_, copernicus_, kepler_, aristarchus_;
};

// The Earth over Africa and Europe: oceans, deserts, forests, ice and clouds.
Material earth_surface(const SurfacePoint& s);

} // namespace cosmo::pictures
