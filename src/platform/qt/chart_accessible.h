#pragma once

#include <string>

class QAccessibleInterface;

namespace cosmo {

class Canvas;

// A chart as a screen reader reads it: a table of its points, one row per
// game (columns "Game" and "Score"), described by its bands ("Novice from 0
// to 59, ...") and its level line. The chart is found again by name and
// index at every question, so a handle to a chart that went reads nothing.
QAccessibleInterface* make_chart_accessible(Canvas& canvas, std::string name, int index);

} // namespace cosmo
