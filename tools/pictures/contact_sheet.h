#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace cosmo::pictures {

struct SheetEntry {
    QString caption;
    QImage image;
};

// All entries in a grid, each scaled into a cell of `cell` pixels with its caption below, on
// a grey ground so that transparent parts show. Needs a QGuiApplication for the captions.
QImage contact_sheet(const std::vector<SheetEntry>& entries, int columns, int cell);

} // namespace cosmo::pictures
