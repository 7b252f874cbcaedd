#pragma once

// Stands in for Qt's QML integration header where the build machine lacks it
// (Debian 12's qt6-speech-dev includes it but does not depend on the package
// that has it, qt6-declarative-dev). The speech header only marks its class
// for QML with it; the game registers nothing with QML, so the mark is empty.
#ifndef QML_ELEMENT
#define QML_ELEMENT
#endif
