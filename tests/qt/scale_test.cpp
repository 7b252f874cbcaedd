// The windows drawn at the stage's scale: clicks land on the control drawn
// under the pointer, a scaled render is the design render at a larger size,
// and no caption is cut at any scale.
#include "sample_form.h"

#include "platform/qt/canvas.h"
#include "platform/qt/control_painter.h"
#include "platform/qt/form_geometry.h"
#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/stage.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>

namespace cosmo::test {
namespace {

void press_and_release(QWidget& widget, QPoint at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
}

// Clicks the canvas at a point of the scaled window, as the player's mouse
// would: the deepest widget there gets the press and the release.
void click_scaled(Canvas& canvas, QPoint at) {
    QWidget* target = canvas.childAt(at);
    if (!target) target = &canvas;
    press_and_release(*target, target->mapFrom(&canvas, at));
}

TEST(Stage, FitsTheVirtualScreenIntoTheAreaGiven) {
    struct Case {
        const char* what;
        QRect area;
        bool original_size;
        double scale;
        QPoint origin;
        bool virtual_screen;
    };
    const Case cases[] = {
        {"800 x 600: as designed", {0, 0, 800, 600}, false, 1.0, {0, 0}, true},
        {"1920 x 1080", {0, 0, 1920, 1080}, false, 1.8, {240, 0}, true},
        {"1366 x 768 above a 40-pixel panel", {0, 0, 1366, 728}, false, 1.21, {199, 1}, true},
        {"2560 x 1440 beside a 64-pixel dock", {64, 0, 2496, 1440}, false, 2.4, {352, 0}, true},
        {"a second screen to the right", {1920, 0, 1600, 1200}, false, 2.0, {1920, 0}, true},
        {"800 x 600 above a panel: as before", {0, 0, 800, 570}, false, 1.0, {0, 0}, false},
        {"640 x 480: as before", {0, 0, 640, 480}, false, 1.0, {0, 0}, false},
        {"original size on 1920 x 1080", {0, 0, 1920, 1080}, true, 1.0, {0, 0}, false},
    };
    for (const Case& c : cases) {
        Stage stage = Stage::fitted(c.area, c.original_size);
        EXPECT_DOUBLE_EQ(stage.scale, c.scale) << c.what;
        EXPECT_EQ(stage.origin, c.origin) << c.what;
        EXPECT_EQ(stage.virtual_screen, c.virtual_screen) << c.what;
        QRect screen(stage.origin, stage.to_view(QSize(Stage::design_width, Stage::design_height)));
        if (c.virtual_screen) {
            EXPECT_TRUE(c.area.contains(screen)) << c.what;
        }
    }
}

TEST(Stage, ScaledRectanglesThatTouchStillTouch) {
    for (double scale : {1.0, 1.21, 1.5, 1.8, 2.0}) {
        Stage stage = Stage::at_scale(scale);
        QRect left = stage.to_view(QRect(10, 10, 33, 21));
        QRect right = stage.to_view(QRect(43, 10, 17, 21));
        EXPECT_EQ(left.right() + 1, right.left()) << scale;
        // Every scaled pixel of a rectangle maps back into it.
        QRect design(43, 31, 17, 5);
        QRect view = stage.to_view(design);
        for (QPoint p : {view.topLeft(), view.bottomRight()})
            EXPECT_TRUE(design.contains(stage.to_design(QPointF(p) + QPointF(0.5, 0.5)))) << scale;
    }
}

class Scaled : public ::testing::TestWithParam<double> {};

TEST_P(Scaled, AClickAtTheScaledCentreOfEachKindOfControlReachesIt) {
    RenderedForm r {true};
    const Stage stage = Stage::at_scale(GetParam());
    r.window->set_stage(stage);
    r.sync();
    Canvas& canvas = r.window->canvas();
    auto centre_of = [&](const char* name) {
        return stage.to_view(control_rect(r.form.control(name))).center();
    };
    ASSERT_EQ(canvas.size(), stage.to_view(client_size(r.form, true)));

    // Labels and images: the canvas finds the control under the pointer.
    for (const char* name : {"opaque_label", "front_label", "cyan_image", "missing_image"}) {
        QPoint design = stage.to_design(QPointF(centre_of(name)));
        EXPECT_EQ(canvas.control_at(design), &r.form.control(name)) << name;
    }
    // Near the right and bottom edges of a label, still inside it.
    const QRect opaque = stage.to_view(control_rect(r.form.control("opaque_label")));
    EXPECT_EQ(canvas.control_at(stage.to_design(QPointF(opaque.right() + 0.5, opaque.bottom()))),
              &r.form.control("opaque_label"));

    click_scaled(canvas, centre_of("opaque_label"));
    click_scaled(canvas, centre_of("front_label"));
    click_scaled(canvas, centre_of("ok_command"));
    // The list's first entry: its entries grow with the font, not the list.
    const QRect list = control_rect(r.form.control("names_list"));
    click_scaled(canvas,
                 stage.to_view(QRect(list.left(), list.top() + 2, list.width(), 8)).center());
    ASSERT_EQ(r.form.events.size(), 4u) << ::testing::PrintToString(r.form.events);
    EXPECT_EQ(r.form.events[0], "click opaque_label");
    EXPECT_EQ(r.form.events[1], "click front_label");
    EXPECT_EQ(r.form.events[2], "click ok_command");
    EXPECT_EQ(r.form.events[3].rfind("list click ", 0), 0u) << r.form.events[3];

    // Windowed controls: the widget under the scaled centre is the control's.
    for (const char* name : {"ok_command", "name_text", "names_list", "essay_rich"}) {
        QWidget* view = r.window->view_of(r.form.control(name));
        ASSERT_NE(view, nullptr) << name;
        EXPECT_EQ(view->geometry(), stage.to_view(control_rect(r.form.control(name)))) << name;
        QWidget* hit = canvas.childAt(centre_of(name));
        EXPECT_TRUE(hit == view || view->isAncestorOf(hit)) << name;
    }
}

TEST_P(Scaled, TextIsDrawnAtTheScaledFontSize) {
    RenderedForm r;
    const Stage stage = Stage::at_scale(GetParam());
    r.window->set_stage(stage);
    r.sync();
    QWidget* button = r.window->view_of(r.form.control("ok_command"));
    ASSERT_NE(button, nullptr);
    const auto& ok = static_cast<const CommandButton&>(r.form.control("ok_command"));
    EXPECT_EQ(button->font().pixelSize(), stage.to_view(font_pixel_size(ok.font().size)));
    // The black letters on the yellow label span the scaled height, from
    // the top of the capitals to the bottom of the descenders.
    auto ink_rows = [&r](const Stage& at) {
        r.window->set_stage(at);
        r.sync();
        QImage image = r.window->canvas().grab().toImage();
        const QRect label = at.to_view(control_rect(r.form.control("opaque_label")));
        int first = -1, last = -1;
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x)
                if (image.pixelColor(x, y).lightness() < 60) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return first < 0 ? 0 : last - first + 1;
    };
    int design = ink_rows(Stage::at_scale(1.0));
    int scaled = ink_rows(stage);
    ASSERT_GT(design, 5);
    EXPECT_NEAR(scaled, design * stage.scale, 1.0 + stage.scale);
}

INSTANTIATE_TEST_SUITE_P(Scales, Scaled, ::testing::Values(1.0, 1.5, 2.0));

// Scroll bars grow with the game: a native strip beside text drawn twice as
// large was too thin to grab; back at the original size they are native again.
TEST(Scaled, ScrollBarsGrowWithTheScale) {
    RenderedForm r;
    auto width_at = [&r](double scale) {
        r.window->set_stage(Stage::at_scale(scale));
        r.sync();
        auto* area =
            qobject_cast<QAbstractScrollArea*>(r.window->view_of(r.form.control("essay_rich")));
        return area ? area->verticalScrollBar()->sizeHint().width() : -1;
    };
    const int plain = width_at(1.0);
    ASSERT_GT(plain, 0);
    EXPECT_NEAR(width_at(2.0), 2 * plain, 2);
    EXPECT_EQ(width_at(1.0), plain);
}

TEST(Scaled, TwiceTheSizeShrunkToHalfMatchesTheDesignRender) {
    RenderedForm r;
    // The graphical controls lie above y = 190; the widgets below keep their
    // style's own margins at any size.
    const QRect compared(0, 0, r.window->canvas().width(), 190);
    QImage design = r.client().copy(compared).convertToFormat(QImage::Format_RGB32);
    r.window->set_stage(Stage::at_scale(2.0));
    r.sync();
    QImage big = r.window->canvas().grab().toImage();
    QImage shrunk =
        big.scaled(r.window->canvas().size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .copy(compared)
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shrunk.size(), design.size());
    long long total = 0;
    int far_off = 0;
    for (int y = 0; y < design.height(); ++y)
        for (int x = 0; x < design.width(); ++x) {
            QColor a = design.pixelColor(x, y), b = shrunk.pixelColor(x, y);
            int d = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                    std::abs(a.blue() - b.blue());
            total += d;
            if (d > 3 * 96) ++far_off;
        }
    double pixels = static_cast<double>(design.width()) * design.height();
    EXPECT_LT(total / pixels / 3.0, 4.0) << "mean difference per channel";
    EXPECT_LT(far_off / pixels, 0.01) << "share of pixels far off";
}

// Captions of the game's boards with their longest texts, in the labels that
// show them: each must show whole at every scale.
struct CaptionCase {
    const char* where;
    const char* caption;
    int width, height;
    Font font;
    bool word_wrap;
    Alignment alignment;
};

const CaptionCase longest_captions[] = {
    {"Solartz name card",
     "ANDROMEDA GALAXY",
     123,
     22,
     {"Arial", 10, true, false},
     true,
     Alignment::center},
    {"Solartz level 7 name",
     "ANDROMEDA GALAXY",
     112,
     24,
     {"Arial", 12, true, false},
     false,
     Alignment::center},
    {"Solarez name card",
     "ANDROMEDA GALAXY",
     149,
     33,
     {"Arial", 12, true, false},
     true,
     Alignment::center},
    {"Solarez bonus name",
     "ANDROMEDA GALAXY",
     140,
     22,
     {"Arial", 9, true, false},
     false,
     Alignment::center},
    {"Solartz review title",
     "ELLIPTICAL GALAXY",
     104,
     24,
     {"Arial", 8, true, false},
     true,
     Alignment::center},
    {"main menu greeting",
     "Welcome to Cosmolark Maximilianalexandros!!!",
     512,
     48,
     {"Times New Roman", 26, true, false},
     true,
     Alignment::center},
    {"goodbye",
     "Goodbye, Maximilianalexandros!!!",
     512,
     48,
     {"Times New Roman", 26, true, false},
     true,
     Alignment::center},
};

class CaptionForm : public Form {
  public:
    CaptionForm(Desktop& d, const CaptionCase& c) : Form(d, "caption_form"), case_ {c} {}

  protected:
    void build() override {
        Label& label = add_label("caption_label");
        label.move(10, 10, case_.width, case_.height);
        label.set_caption(case_.caption);
        label.set_font(case_.font);
        label.set_word_wrap(case_.word_wrap);
        label.set_alignment(case_.alignment);
        label.set_back_style(BackStyle::opaque);
        label.set_back_color(white);
    }

  private:
    const CaptionCase& case_;
};

TEST(Scaled, NoCaptionOfTheLongestNamesIsCut) {
    for (const CaptionCase& c : longest_captions) {
        HeadlessHost host;
        Desktop desktop {host};
        host.attach(desktop);
        CaptionForm form {desktop, c};
        form.show();
        const Label& label = static_cast<const Label&>(*form.find("caption_label"));
        QFont font = caption_font(label);
        EXPECT_LE(font.pixelSize(), font_pixel_size(c.font.size)) << c.where;
        EXPECT_GE(font.pixelSize(), 8) << c.where << ": still readable";
        // Everything the caption needs, as the painter lays it out, lies in
        // the label (a word wider than it would stick out at the side).
        QRectF rect(control_rect(label));
        int flags = (c.alignment == Alignment::center ? Qt::AlignHCenter : Qt::AlignLeft) |
                    Qt::AlignTop | (c.word_wrap ? Qt::TextWordWrap : 0);
        QFontMetricsF metrics(font);
        QRectF used = metrics.boundingRect(rect, flags, with_line_breaks(label.caption()));
        EXPECT_GE(used.left(), rect.left() - 0.5) << c.where;
        EXPECT_LE(used.right(), rect.right() + 0.5) << c.where;
        EXPECT_LE(used.bottom() - metrics.leading(), rect.bottom() + 0.5) << c.where;

        // Drawn, at each scale, no letter is cut at the label's bottom edge:
        // the bottom row of the label is white.
        PictureCache pictures;
        for (double scale : {1.0, 1.5, 2.0}) {
            FormWindow window {form, pictures, nullptr};
            window.setAttribute(Qt::WA_DontShowOnScreen);
            window.set_stage(Stage::at_scale(scale));
            window.sync();
            window.show();
            QImage image = window.canvas().grab().toImage();
            QRect drawn = Stage::at_scale(scale).to_view(control_rect(label));
            int inked = 0;
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                if (image.pixelColor(x, drawn.bottom()).lightness() < 128) ++inked;
            EXPECT_EQ(inked, 0) << c.where << " at scale " << scale;
        }
    }
}

TEST(Scaled, ACaptionThatFitsKeepsTheGameFontSize) {
    HeadlessHost host;
    Desktop desktop {host};
    host.attach(desktop);
    CaptionCase fits {"short name", "MARS",           123, 22, {"Arial", 10, true, false},
                      true,         Alignment::center};
    CaptionForm form {desktop, fits};
    form.show();
    const Label& label = static_cast<const Label&>(*form.find("caption_label"));
    EXPECT_EQ(caption_font(label).pixelSize(), font_pixel_size(10));
    EXPECT_EQ(label.font().size, 10) << "the game's font stays as set";
}

} // namespace
} // namespace cosmo::test
