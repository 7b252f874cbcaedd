#pragma once

#include <QImage>

#include <span>

namespace cosmo::pictures {

// The side of every square subject picture, in pixels.
constexpr int subject_size = 256;

struct Subject {
    int number;
    const char* name;
    QImage (*paint)();
};

// The 38 subjects of the game in the order of their numbers.
std::span<const Subject> subjects();

// The painters, one per subject, grouped by the file that holds them.

// subjects_rocky_planets.cpp
QImage paint_mercury();
QImage paint_moon();
QImage paint_venus();
QImage paint_earth();
QImage paint_mars();
QImage paint_pluto();

// subjects_giant_planets.cpp
QImage paint_jupiter();
QImage paint_saturn();
QImage paint_uranus();
QImage paint_neptune();

// subjects_small_bodies.cpp
QImage paint_asteroids();
QImage paint_comets();
QImage paint_meteors();
QImage paint_meteorites();
QImage paint_halleys_comet();

// subjects_solar_system_maps.cpp
QImage paint_kuiper_belt();
QImage paint_oort_cloud();

// subjects_stars.cpp
QImage paint_sun();
QImage paint_red_dwarf();
QImage paint_blue_giant();
QImage paint_red_giant();
QImage paint_white_dwarf();
QImage paint_binary_star();

// subjects_star_deaths.cpp
QImage paint_supernova();
QImage paint_neutron_star();
QImage paint_black_hole();

// subjects_deep_sky.cpp
QImage paint_milky_way();
QImage paint_andromeda_galaxy();
QImage paint_elliptical_galaxy();
QImage paint_orion_nebula();
QImage paint_star_cluster();
QImage paint_quasar();
QImage paint_big_bang();

// subjects_scenes.cpp
QImage paint_gravity();
QImage paint_solar_eclipse();
QImage paint_lunar_eclipse();
QImage paint_space_travel();
QImage paint_telescopes();

} // namespace cosmo::pictures
