#include "subjects.h"

#include <array>

namespace cosmo::pictures {

std::span<const Subject> subjects() {
    static constexpr std::array<Subject, 38> table {{
        {1, "Gravity", paint_gravity},
        {2, "Asteroids", paint_asteroids},
        {3, "Comets", paint_comets},
        {4, "Meteors", paint_meteors},
        {5, "Mercury", paint_mercury},
        {6, "The Moon", paint_moon},
        {7, "Venus", paint_venus},
        {8, "Earth", paint_earth},
        {9, "Solar Eclipse", paint_solar_eclipse},
        {10, "Lunar Eclipse", paint_lunar_eclipse},
        {11, "Space Travel", paint_space_travel},
        {12, "Mars", paint_mars},
        {13, "Jupiter", paint_jupiter},
        {14, "Saturn", paint_saturn},
        {15, "Uranus", paint_uranus},
        {16, "Neptune", paint_neptune},
        {17, "Pluto", paint_pluto},
        {18, "Telescopes", paint_telescopes},
        {19, "The Big Bang", paint_big_bang},
        {20, "Meteorites", paint_meteorites},
        {21, "Halley's Comet", paint_halleys_comet},
        {22, "Kuiper Belt", paint_kuiper_belt},
        {23, "Oort Cloud", paint_oort_cloud},
        {24, "The Sun", paint_sun},
        {25, "Red Dwarf", paint_red_dwarf},
        {26, "Blue Giant", paint_blue_giant},
        {27, "Red Giant", paint_red_giant},
        {28, "White Dwarf", paint_white_dwarf},
        {29, "Supernova", paint_supernova},
        {30, "Neutron Star", paint_neutron_star},
        {31, "Black Hole", paint_black_hole},
        {32, "Binary Star", paint_binary_star},
        {33, "The Milky Way", paint_milky_way},
        {34, "Andromeda Galaxy", paint_andromeda_galaxy},
        {35, "Elliptical Galaxy", paint_elliptical_galaxy},
        {36, "Orion Nebula", paint_orion_nebula},
        {37, "Star Cluster", paint_star_cluster},
        {38, "Quasar", paint_quasar},
    }};
    return table;
}

} // namespace cosmo::pictures
