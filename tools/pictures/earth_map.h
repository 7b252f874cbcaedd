#pragma once

namespace cosmo::pictures {

// Whether a point (degrees) is land on a coarse map of the half of the Earth that faces
// Africa: Africa, Europe, western and southern Asia, the east of South America, Greenland
// and Antarctica. Coasts are simplified; callers roughen them with noise.
bool is_land(double lat, double lon);

} // namespace cosmo::pictures
