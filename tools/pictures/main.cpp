// make-pictures: paints every picture of the game into a folder.
//   make-pictures FOLDER            the subject pictures and the windows' pictures
//   make-pictures --sheet FILE.png  all subject pictures on one sheet, for review
//   make-pictures --card-sheet FILE.png [N ...]
//                                   the subject pictures (all, or those numbered) at the
//                                   102-pixel size the game's cards show them
//   make-pictures --windows-sheet FILE.png   the windows' pictures on one sheet
//   make-pictures --preview FOLDER  every picture as a PNG, for viewers that read no BMP
//   make-pictures --one NAME FILE.png  one picture (subject number or window file name)
//   make-pictures --icon FOLDER NAME SIZE...
//                                   the program icon NAME: a hicolor PNG for each size in
//                                   pixels and the scalable SVG
#include "app_icon.h"
#include "contact_sheet.h"
#include "picture_files.h"
#include "subjects.h"
#include "window_pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

using namespace cosmo::pictures;

namespace {

bool write_picture(const QImage& image, const QString& file) {
    return file.endsWith(".png", Qt::CaseInsensitive) ? write_png(image, file)
                                                      : write_bmp24(image, file);
}

bool write_all(const QString& folder, bool preview) {
    if (!QDir().mkpath(folder)) {
        std::cerr << "make-pictures: cannot make " << folder.toStdString() << "\n";
        return false;
    }
    const QDir dir(folder);
    bool ok = true;
    auto write = [&](const QImage& image, const QString& name) {
        if (!write_picture(image, dir.filePath(name))) {
            std::cerr << "make-pictures: cannot write " << dir.filePath(name).toStdString() << "\n";
            ok = false;
        }
    };
    for (const Subject& s : subjects()) {
        write(s.paint(), QString(preview ? "zsolar%1.png" : "zsolar%1.BMP").arg(s.number));
    }
    for (const WindowPicture& w : window_pictures()) {
        QString name = w.file;
        if (preview) name.replace(".bmp", ".png");
        write(w.paint(), name);
    }
    return ok;
}

// The size the game's card boards stretch a subject picture to.
constexpr int card_picture_size = 102;

bool write_subject_sheet(const QString& file, int cell, const std::vector<int>& only = {}) {
    std::vector<SheetEntry> entries;
    for (const Subject& s : subjects()) {
        if (!only.empty() && std::find(only.begin(), only.end(), s.number) == only.end()) continue;
        entries.push_back({QString("%1 %2").arg(s.number).arg(s.name), s.paint()});
    }
    return contact_sheet(entries, 8, cell).save(file, "PNG");
}

bool write_window_sheet(const QString& file) {
    std::vector<SheetEntry> entries;
    for (const WindowPicture& w : window_pictures())
        entries.push_back({w.file, w.paint()});
    return contact_sheet(entries, 3, 400).save(file, "PNG");
}

bool write_one(const std::string& name, const QString& file) {
    for (const Subject& s : subjects()) {
        if (name == std::to_string(s.number)) return write_png(s.paint(), file);
    }
    for (const WindowPicture& w : window_pictures()) {
        if (name == w.file) return write_png(w.paint(), file);
    }
    std::cerr << "make-pictures: no picture called " << name << "\n";
    return false;
}

// The icon in the hicolor theme's layout: FOLDER/NxN/apps/NAME.png for each size and
// FOLDER/scalable/apps/NAME.svg.
bool write_icons(const QString& folder, const QString& name, const std::vector<int>& sizes) {
    const QDir dir(folder);
    for (int size : sizes) {
        const QString sub = QString("%1x%1/apps").arg(size);
        if (!dir.mkpath(sub) || !write_png(app_icon(size), dir.filePath(sub + "/" + name + ".png")))
            return false;
    }
    if (!dir.mkpath("scalable/apps")) return false;
    QFile svg(dir.filePath("scalable/apps/" + name + ".svg"));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return svg.write(app_icon_svg().toUtf8()) > 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && (args[0] == "--sheet" || args[0] == "--windows-sheet")) {
        // Only the captions of the sheets need fonts, and fonts need an application object;
        // the offscreen platform gives them without a screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        const QString file = QString::fromStdString(args[1]);
        const bool ok =
            args[0] == "--sheet" ? write_subject_sheet(file, 160) : write_window_sheet(file);
        return ok ? 0 : 1;
    }
    if (args.size() >= 2 && args[0] == "--card-sheet") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        std::vector<int> only;
        for (std::size_t i = 2; i < args.size(); ++i)
            only.push_back(std::atoi(args[i].c_str()));
        return write_subject_sheet(QString::fromStdString(args[1]), card_picture_size, only) ? 0
                                                                                             : 1;
    }
    if (args.size() == 3 && args[0] == "--one") {
        return write_one(args[1], QString::fromStdString(args[2])) ? 0 : 1;
    }
    if (args.size() >= 4 && args[0] == "--icon") {
        std::vector<int> sizes;
        for (std::size_t i = 3; i < args.size(); ++i) {
            const int size = std::atoi(args[i].c_str());
            if (size < 1 || size > 4096) {
                std::cerr << "make-pictures: not an icon size: " << args[i] << "\n";
                return 2;
            }
            sizes.push_back(size);
        }
        if (write_icons(QString::fromStdString(args[1]), QString::fromStdString(args[2]), sizes))
            return 0;
        std::cerr << "make-pictures: cannot write the icons into " << args[1] << "\n";
        return 1;
    }
    if (args.size() == 2 && args[0] == "--preview") {
        return write_all(QString::fromStdString(args[1]), true) ? 0 : 1;
    }
    if (args.size() == 1 && !args[0].starts_with("-")) {
        return write_all(QString::fromStdString(args[0]), false) ? 0 : 1;
    }
    std::cerr << "usage: make-pictures FOLDER | --sheet FILE.png | --card-sheet FILE.png [N ...] | "
                 "--windows-sheet FILE.png | --preview FOLDER | --one NAME FILE.png | "
                 "--icon FOLDER NAME SIZE...\n";
    return 2;
}
