// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Icons drawn from the SVG pictures of the resources. Each file is parsed
// once and each size rendered once; Qt's own SVG icons load a plugin and
// parse the file again for every size and state asked for, which the
// window's start would pay for its button bar.

#include <QIcon>
#include <QString>

namespace pellatra {

// The icon of an SVG file (a resource path such as ":/icons/open.svg"). A
// disabled or selected icon is the style's variant of the normal one.
QIcon svgIcon(const QString& path);

} // namespace pellatra
