/*
 * Sends each graphic's snapshot to the target the port was last opened on: the window records it,
 * or the printer records it together with the port's graph space. Opening on one target drops the
 * other, and a closed port draws nothing. TPicture::Draw sends its graphics in list order.
 */
#include "port.h"

#include "gwindow.h"
#include "picture.h"
#include "printer.h"

namespace platform {

void TPort::Open(TGWindow& window) {
    printer_ = nullptr;
    window_ = &window;
}

void TPort::Open(TGPrinter& printer) {
    window_ = nullptr;
    printer_ = &printer;
}

void TPort::Close() {
    window_ = nullptr;
    printer_ = nullptr;
}

void TPort::Draw(const TGraphic& graphic) {
    if (window_ != nullptr) {
        window_->RecordDraw(graphic.Snapshot());
    } else if (printer_ != nullptr) {
        printer_->Record(graphic.Snapshot(), space_);
    }
}

void TPicture::Draw(TPort& port) const {
    for (const TGraphic* graphic : graphics_) {
        port.Draw(*graphic);
    }
}

}  // namespace platform
