#pragma once

// A window icon from one of our SVG pictures, drawn by the SVG renderer at the sizes window
// managers ask for. An icon made from the file name would go through Qt's icon-engine and
// image-format plugins and load them all at start-up.

#include <QIcon>
#include <QString>

namespace platform {

// Null when `path` holds no SVG picture.
QIcon SvgIcon(const QString& path);

}  // namespace platform
