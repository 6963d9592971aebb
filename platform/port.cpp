#include "port.h"

#include "gwindow.h"
#include "picture.h"

namespace platform {

void TPort::Open(TGWindow& window) {
    window_ = &window;
}

void TPort::Close() {
    window_ = nullptr;
}

void TPort::Draw(const TGraphic& graphic) {
    if (window_ != nullptr) {
        window_->RecordDraw(graphic.Snapshot());
    }
}

void TPicture::Draw(TPort& port) const {
    for (const TGraphic* graphic : graphics_) {
        port.Draw(*graphic);
    }
}

}  // namespace platform
