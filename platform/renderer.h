#pragma once

class QPainter;

namespace platform {

struct DrawItem;

// Paints one recorded draw; the painter maps logical units to the device.
void Render(QPainter& painter, const DrawItem& item);

}  // namespace platform
