#pragma once

#include "canvas.h"
#include "colour.h"

#include <QPointF>

#include <cstdint>

namespace cosmo::pictures {

// The colour of a star of the given surface temperature in kelvin, as the eye sees it.
Rgb star_colour(double kelvin);

// A near-black sky with a faint glow, the ground of most pictures.
void paint_deep_space(Canvas& canvas, std::uint32_t seed, const Rgb& top = hex(0x02030a),
                      const Rgb& bottom = hex(0x070a18));

struct StarfieldStyle {
    int count = 220;
    double brightest = 1.0; // the brightness of the few brightest stars
    double size = 1.0;      // scales the stars' spread
};

// Scatters stars of many brightnesses and colours over the area; most stars are faint.
void paint_stars(Canvas& canvas, std::uint32_t seed, const QRectF& area,
                 const StarfieldStyle& style = {});

// One small star: a soft dot of light with the given spread (pixels).
void add_star(Canvas& canvas, const QPointF& at, double spread, const Rgb& colour);

// Adds a round glow that fades as exp(-(d / radius)^2) around a point.
void add_glow(Canvas& canvas, const QPointF& at, double radius, const Rgb& colour);

// Adds a glow with a long soft tail, 1 / (1 + (d / radius)^2)^power: the halo of a bright light.
void add_halo(Canvas& canvas, const QPointF& at, double radius, const Rgb& colour,
              double power = 1.5);

// Adds thin cross-shaped rays round a very bright star, as a telescope shows them.
void add_spikes(Canvas& canvas, const QPointF& at, double length, double width, const Rgb& colour,
                double angle = 0);

// Flames of hot gas standing out from the edge of a star between two angles (radians,
// clockwise from the right), up to `height` pixels high.
void add_prominence(Canvas& canvas, const QPointF& centre, double radius, double from, double to,
                    double height, std::uint32_t seed);

// Light along a streak from `tail` to `head`, thin and brightest near the head: a meteor
// or a fast-flying speck.
void add_streak(Canvas& canvas, const QPointF& tail, const QPointF& head, double width,
                const Rgb& colour);

// How the glowing ball of a star looks.
struct StarLook {
    Rgb centre;               // colour in the middle of the disc
    Rgb limb;                 // colour at the edge, where the light comes from cooler layers
    double granulation = 0.1; // strength of the boiling cells on the surface
    double cell_size = 0.08;  // their size as a share of the radius
    std::uint32_t seed = 1;
};

// The disc of a star: darker and redder towards its edge, mottled by convection cells.
void paint_star_disc(Canvas& canvas, const QPointF& centre, double radius, const StarLook& look);

} // namespace cosmo::pictures
