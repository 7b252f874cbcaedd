// Scenes: gravity, the two kinds of eclipse, a rocket and a telescope.
#include "rocket.h"
#include "subject_kit.h"
#include "surfaces.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

namespace cosmo::pictures {

namespace {

// A fat arrow from `from` to `to`, for showing which way something is pulled.
void draw_arrow(CanvasPainter& painter, const QPointF& from, const QPointF& to, double width,
                const QColor& colour) {
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double len = std::sqrt(dx * dx + dy * dy);
    const QPointF along(dx / len, dy / len);
    const QPointF across(-along.y(), along.x());
    const double head = width * 2.6;
    const QPointF neck = to - along * head;
    QPainterPath arrow;
    arrow.moveTo(from + across * (width / 2));
    arrow.lineTo(neck + across * (width / 2));
    arrow.lineTo(neck + across * (head * 0.6));
    arrow.lineTo(to);
    arrow.lineTo(neck - across * (head * 0.6));
    arrow.lineTo(neck - across * (width / 2));
    arrow.lineTo(from - across * (width / 2));
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(40, 30, 0, 200), 1.0));
    painter.setBrush(colour);
    painter.drawPath(arrow);
}

} // namespace

QImage paint_gravity() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 101, 140);
    // The top of the Earth fills the bottom of the picture.
    Body earth;
    earth.centre = {128, 430};
    earth.radius = 262;
    earth.tilt = radians(-50);
    earth.central_lon = radians(15);
    earth.light = {-0.3, -0.75, 0.6};
    Shading shading;
    paint_body(canvas, earth, earth_surface, shading);
    add_atmosphere(canvas, earth, hex(0x4a8cff), 0.012, 0.9);
    // The Moon on its curved path: gravity holds it too.
    {
        CanvasPainter painter(canvas);
        QPen dashed(qcolour(hex(0xbfcfff), 0.6), 1.0);
        dashed.setDashPattern({4, 4});
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(earth.centre, 398.0, 398.0);
    }
    Body moon;
    moon.centre = {128 - 398 * std::sin(radians(13)), 430 - 398 * std::cos(radians(13))};
    moon.radius = 12;
    moon.light = {-0.3, -0.75, 0.6};
    const MoonSurface moon_surface;
    paint_body(canvas, moon, moon_surface);
    // The apple, with its stem and leaf, falling towards the ground.
    Body apple;
    apple.centre = {150, 84};
    apple.radius = 23;
    apple.light = {-0.5, -0.6, 0.62};
    apple.outline = [](double angle) {
        // A little wider than tall, with a dip at the top where the stem grows.
        const double top = std::exp(-std::pow((angle + pi / 2) / 0.35, 2.0));
        return 1.0 + 0.06 * std::cos(2 * angle) - 0.12 * top;
    };
    paint_body(canvas, apple, [](const SurfacePoint& s) {
        const double streaks = fbm(102, Vec3 {s.dir.x * 9, s.dir.y * 9, s.dir.z * 1.5}, 3);
        Material m {mix(hex(0xb8141c), hex(0xe8462a), 0.5 + 0.5 * streaks)};
        m.albedo = mix(m.albedo, hex(0xe8c040), 0.25 * smoothstep(0.3, 0.7, streaks));
        m.shine = 0.5;
        return m;
    });
    {
        CanvasPainter painter(canvas);
        painter.setPen(QPen(qcolour(hex(0x5a3a1a)), 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(150, 64), QPointF(153, 52));
        QPainterPath leaf;
        leaf.moveTo(153, 56);
        leaf.cubicTo(160, 46, 170, 46, 176, 50);
        leaf.cubicTo(170, 58, 160, 60, 153, 56);
        QLinearGradient green(QPointF(153, 50), QPointF(176, 56));
        green.setColorAt(0, qcolour(hex(0x2f8a2a)));
        green.setColorAt(1, qcolour(hex(0x7cc84a)));
        painter.setPen(QPen(qcolour(hex(0x1d5a1a)), 0.8));
        painter.setBrush(green);
        painter.drawPath(leaf);
        // Speed lines above the apple.
        for (int i = 0; i < 3; ++i) {
            const double x = 138 + i * 12;
            painter.setPen(
                QPen(qcolour(hex(0xffffff), 0.55 - i * 0.1), 1.6, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(x, 18 + i * 3), QPointF(x, 44 + i * 2));
        }
        // The pull of gravity, straight down towards the middle of the Earth.
        draw_arrow(painter, {150, 116}, {150, 160}, 7, qcolour(hex(0xffd23a)));
        draw_arrow(painter, moon.centre + QPointF(4, 16), moon.centre + QPointF(10, 44), 4,
                   qcolour(hex(0xffd23a)));
    }
    return canvas.reduced();
}

QImage paint_solar_eclipse() {
    Canvas canvas = subject_canvas();
    // The day sky turns deep blue in the middle of a total eclipse.
    canvas.shade(canvas.rect(), [](QPointF p) -> Rgba {
        return {mix(hex(0x050b22), hex(0x18284e), smoothstep(0, 256, p.y())), 1.0};
    });
    paint_stars(canvas, 901, canvas.rect(), {40, 0.8, 1.0});
    const QPointF centre {128, 124};
    const double moon = 56;
    // The corona, the Sun's pearly outer air, streams out round the black Moon.
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double dx = p.x() - centre.x();
        const double dy = p.y() - centre.y();
        const double r = std::sqrt(dx * dx + dy * dy) / moon;
        if (r < 0.98) return {};
        const double angle = std::atan2(dy, dx);
        const double streamers =
            0.5 + 0.5 * fbm(902, Vec3 {std::cos(angle) * 3.5, std::sin(angle) * 3.5, r * 0.25}, 4);
        // The streamers reach furthest near the Sun's equator (here, left and right).
        const double equator = 0.55 + 0.45 * std::pow(std::cos(angle + 0.25), 2.0);
        const double inner = std::pow(1.0 / r, 6.0);
        const double outer = std::pow(1.0 / r, 2.2) * streamers * equator;
        return hex(0xf4f6ff) * (0.9 * inner + 0.55 * outer);
    });
    add_prominence(canvas, centre, moon, radians(-40), radians(-28), 6, 903);
    add_prominence(canvas, centre, moon, radians(150), radians(165), 5, 904);
    add_prominence(canvas, centre, moon, radians(70), radians(78), 4, 905);
    canvas.shade(canvas.rect(), [&](QPointF p) -> Rgba {
        const double r = std::hypot(p.x() - centre.x(), p.y() - centre.y());
        return {hex(0x050608), smoothstep(moon + 0.6, moon - 0.6, r)};
    });
    // The last bead of sunlight: the "diamond ring".
    const QPointF bead {centre.x() + moon * std::cos(radians(-128)),
                        centre.y() + moon * std::sin(radians(-128))};
    add_glow(canvas, bead, 3.5, hex(0xffffff) * 1.2);
    add_halo(canvas, bead, 4, hex(0xfff6e0) * 0.35, 1.5);
    add_spikes(canvas, bead, 26, 0.7, hex(0xffffff) * 0.5, radians(15));
    return canvas.reduced();
}

QImage paint_lunar_eclipse() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 1001, 220);
    // The Moon in the Earth's shadow, lit only by the red light of every sunrise and sunset
    // on Earth, bent round it by the air. The shadow's middle is up and to the left.
    Body moon;
    moon.centre = {128, 128};
    moon.radius = 100;
    moon.light = {0.1, 0.05, 0.99};
    const MoonSurface surface;
    const Vec3 shadow_centre = normalized(Vec3 {-0.75, -0.6, 0});
    Shading shading;
    shading.ambient = 0.0;
    shading.dusty = 0.8;
    shading.light_reach = [&](const Vec3& p) {
        const double towards_edge = -dot(p, shadow_centre);
        return 0.25 + 0.75 * smoothstep(-0.9, 1.0, towards_edge);
    };
    paint_body(
        canvas, moon,
        [&](const SurfacePoint& s) {
            Material m = surface(s);
            m.albedo = m.albedo * hex(0xff6a30) * 1.4;
            return m;
        },
        shading);
    // A faint blue-grey fringe on the edge nearest the sunlit side.
    add_glow(canvas, {188, 176}, 30, hex(0x6080a0) * 0.08);
    return canvas.reduced();
}

QImage paint_space_travel() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 1101, 170);
    Body earth;
    earth.centre = {-10, 330};
    earth.radius = 190;
    earth.tilt = radians(-20);
    earth.central_lon = radians(0);
    earth.light = {-0.6, -0.5, 0.62};
    paint_body(canvas, earth, earth_surface, {});
    add_atmosphere(canvas, earth, hex(0x4a8cff), 0.015, 0.9);
    // The rocket climbs away up and to the right.
    paint_rocket(canvas, {150, 108}, 35, 1.0);
    return canvas.reduced();
}

QImage paint_telescopes() {
    Canvas canvas = subject_canvas();
    canvas.shade(canvas.rect(), [](QPointF p) -> Rgba {
        return {mix(hex(0x040818), hex(0x1c2a52), smoothstep(20, 240, p.y())), 1.0};
    });
    paint_stars(canvas, 1801, canvas.rect(), {150, 0.9, 1.0});
    // A crescent Moon for the telescope to look at.
    Body moon;
    moon.centre = {40, 40};
    moon.radius = 21;
    moon.light = {0.9, 0.25, -0.1};
    const MoonSurface surface;
    Shading moon_shading;
    moon_shading.ambient = 0.04;
    paint_body(canvas, moon, surface, moon_shading);
    add_glow(canvas, {52, 42}, 20, hex(0xfff6d8) * 0.08);
    // Dark ground.
    canvas.shade(canvas.rect(), [](QPointF p) -> Rgba {
        const double ground =
            226 - 8 * std::sin(p.x() * 0.02 + 0.5) + 2 * fbm2(1802, p.x() * 0.05, 0, 3);
        return {hex(0x05080c), smoothstep(ground - 0.6, ground + 0.6, p.y())};
    });
    CanvasPainter painter(canvas);
    const QPointF head {140, 146}; // where the tube sits on the mount
    // Tripod legs in wood.
    QLinearGradient wood(QPointF(0, 140), QPointF(0, 240));
    wood.setColorAt(0, qcolour(hex(0xb07a44)));
    wood.setColorAt(1, qcolour(hex(0x5a3a1e)));
    painter.setPen(QPen(QBrush(wood), 5.0, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& foot : {QPointF(94, 238), QPointF(144, 242), QPointF(194, 236)}) {
        painter.drawLine(head + QPointF(0, 14), foot);
    }
    painter.setPen(QPen(qcolour(hex(0x8a8f99)), 2.0));
    painter.drawLine(QPointF(112, 200), QPointF(172, 198)); // the tray between the legs
    // The mount: a block with a counterweight.
    painter.setPen(QPen(qcolour(hex(0x20242a)), 0.8));
    painter.setBrush(qcolour(hex(0x3a3f48)));
    painter.drawRoundedRect(QRectF(head.x() - 9, head.y() - 2, 18, 20), 3, 3);
    painter.setPen(QPen(qcolour(hex(0xa0a6b0)), 2.2));
    painter.drawLine(head + QPointF(4, 6), head + QPointF(24, 30));
    painter.setPen(QPen(qcolour(hex(0x20242a)), 0.8));
    painter.setBrush(qcolour(hex(0x6a707a)));
    painter.drawEllipse(head + QPointF(25, 32), 6, 6);
    // The tube, pointing up at the Moon.
    painter.save();
    painter.translate(head);
    painter.rotate(37);
    QLinearGradient tube(QPointF(0, -12), QPointF(0, 12));
    tube.setColorAt(0, qcolour(hex(0xffffff)));
    tube.setColorAt(0.45, qcolour(hex(0xdfe6f0)));
    tube.setColorAt(1, qcolour(hex(0x7a8496)));
    painter.setPen(QPen(qcolour(hex(0x2a3040)), 0.9));
    painter.setBrush(tube);
    painter.drawRoundedRect(QRectF(-62, -10, 124, 20), 3, 3);
    // The dew shield at the front, a little wider, and the lens glinting inside it.
    painter.drawRoundedRect(QRectF(-98, -12.5, 40, 25), 3, 3);
    QLinearGradient lens(QPointF(0, -11), QPointF(0, 11));
    lens.setColorAt(0, qcolour(hex(0x9fd8ff)));
    lens.setColorAt(1, qcolour(hex(0x1a3a7a)));
    painter.setBrush(lens);
    painter.drawRoundedRect(QRectF(-100, -11, 4, 22), 1.5, 1.5);
    // Brass rings and the clamp.
    painter.setBrush(qcolour(hex(0xd8a84a)));
    painter.drawRect(QRectF(-58, -11, 4, 22));
    painter.drawRect(QRectF(38, -11, 4, 22));
    painter.setBrush(qcolour(hex(0x3a3f48)));
    painter.drawRect(QRectF(-12, -12, 24, 24));
    // The small finder scope on top.
    painter.setBrush(tube);
    painter.drawRoundedRect(QRectF(-30, -21, 40, 7), 2, 2);
    // The focuser and eyepiece at the back, bent down towards the watcher's eye.
    painter.setBrush(qcolour(hex(0x2a2e36)));
    painter.drawRect(QRectF(62, -6, 14, 12));
    painter.drawRoundedRect(QRectF(74, -2, 8, 18), 2, 2);
    painter.restore();
    painter.end();
    return canvas.reduced();
}

} // namespace cosmo::pictures
