#pragma once

#include "canvas.h"
#include "colour.h"

#include <QPainterPath>
#include <QPointF>

#include <cstdint>

namespace cosmo::pictures {

// A star shape with `points` tips, the first pointing up (then turned by `turn` degrees).
QPainterPath star_shape(const QPointF& centre, double outer, double inner, double turn = 0,
                        int points = 5);

// A cheerful golden star with a darker edge and a light upper side.
void draw_gold_star(CanvasPainter& painter, const QPointF& centre, double size, double turn = 0);

// A cartoon ball lit from the upper left: light, middle and dark colours.
void draw_ball(CanvasPainter& painter, const QPointF& centre, double radius, const Rgb& light,
               const Rgb& middle, const Rgb& dark);

// A twinkle: a bright point with four thin rays.
void add_twinkle(Canvas& canvas, const QPointF& at, double size, const Rgb& colour);

// A small cartoon planet with bands and a ring round it.
struct RingedPlanet {
    QPointF centre;
    double radius = 30;
    Rgb light_band;
    Rgb dark_band;
    Rgb ring;
    double tilt = 0.45; // radians the ring is opened towards the viewer
    double roll = -0.3; // radians the planet leans clockwise
    std::uint32_t seed = 1;
};

void paint_ringed_planet(Canvas& canvas, const RingedPlanet& planet);

} // namespace cosmo::pictures
