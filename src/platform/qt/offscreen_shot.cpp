#include "platform/qt/offscreen_shot.h"

#include "platform/form.h"
#include "platform/qt/form_window.h"
#include "platform/qt/picture_cache.h"
#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QImageWriter>

namespace cosmo {

namespace {

// Screenshots need a widgets application. A tool without one gets one on the
// offscreen platform (unless told otherwise), kept for the rest of the process
// as Qt allows only one.
bool ensure_application(std::string& error) {
    if (QCoreApplication* existing = QCoreApplication::instance()) {
        if (qobject_cast<QApplication*>(existing)) return true;
        error = "the program runs without a widgets application";
        return false;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "cosmolark";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return application != nullptr;
}

} // namespace

bool save_form_png(const Form& form, const std::string& file, std::string& error, double scale) {
    if (!form.loaded()) {
        error = "form " + form.name() + " is not loaded";
        return false;
    }
    if (!ensure_application(error)) return false;
    PictureCache pictures;
    // Without an event sink the window only reads the form.
    FormWindow window(const_cast<Form&>(form), pictures, nullptr);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.set_stage(Stage::at_scale(scale));
    window.sync();
    window.show();
    QImage image = window.snapshot();
    window.hide();
    if (image.isNull()) {
        error = "the window could not be rendered";
        return false;
    }
    QImageWriter writer(to_qstring(file), "png");
    if (!writer.write(image)) {
        error = "cannot write " + file + ": " + writer.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace cosmo

// Fontconfig (2.14) loses a few bytes while parsing its configuration, which
// the leak checker of sanitizer builds would report at the exit of any tool
// that took a screenshot. The checker reads this list when it is present.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
