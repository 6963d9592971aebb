/*
 * Loads each numbered picture's SVG once and draws it stretched over a target rectangle. Find
 * keeps one renderer per number, including a null entry for a missing or invalid file, so that
 * lookup is not repeated. Draw renders straight onto the painter unless it paints into an image
 * with no rotation or shear and the picture covers at most LargestKept pixels; then Rendered
 * supplies an image of exactly that pixel size from a most-recently-used list of up to 32, and it
 * is copied unscaled.
 */
#include "bitmap_store.h"

#include <QFile>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "renderer.h"

namespace platform {

namespace {

constexpr int LargestKept = 300 * 300;  // pixels; larger ones (the break's koala) are drawn
constexpr std::size_t RenderingsKept = 32;

}  // namespace

BitmapStore::BitmapStore() = default;
BitmapStore::~BitmapStore() = default;

QSvgRenderer* BitmapStore::Find(int number) {
    auto it = renderers_.find(number);
    if (it == renderers_.end()) {
        const QString path = QStringLiteral(":/pictures/%1.svg").arg(number);
        std::unique_ptr<QSvgRenderer> renderer;
        if (QFile::exists(path)) {
            renderer = std::make_unique<QSvgRenderer>(path);
            // An invalid SVG is stored as null like a missing one, so Has answers false for both.
            if (!renderer->isValid()) {
                renderer.reset();
            }
        }
        it = renderers_.emplace(number, std::move(renderer)).first;
    }
    return it->second.get();
}

bool BitmapStore::Has(int number) {
    return Find(number) != nullptr;
}

void BitmapStore::Draw(QPainter& painter, int number, const QRectF& target) {
    QSvgRenderer* renderer = Find(number);
    if (renderer == nullptr || target.isEmpty()) {
        return;
    }
    // The picture fills the target exactly, whatever its own proportions.
    renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    const QTransform transform = painter.worldTransform();
    const QRectF device = transform.mapRect(target);
    // Edges are rounded in device pixels: a target mapped to 10.4..50.6 becomes pixels 10 to 50
    // inclusive, 41 wide.
    const QRect pixels(QPoint(static_cast<int>(std::lround(device.left())),
                              static_cast<int>(std::lround(device.top()))),
                       QPoint(static_cast<int>(std::lround(device.right())) - 1,
                              static_cast<int>(std::lround(device.bottom())) - 1));
    // Paper and large pictures get the drawing itself.
    const bool onScreen = painter.device() != nullptr &&
                          painter.device()->devType() == QInternal::Image &&
                          transform.type() <= QTransform::TxScale;
    // A 300 by 300 picture is cached; 301 by 300 is rendered straight onto the painter every time.
    if (!onScreen || pixels.isEmpty() || pixels.width() * pixels.height() > LargestKept) {
        renderer->render(&painter, target);
        return;
    }
    const QImage& image = Rendered(*renderer, number, pixels.size());
    painter.save();
    // With the transform reset the image's pixels land one to one at the device position computed
    // above; save and restore give the caller its transform back.
    painter.resetTransform();
    DrawImageInBands(painter, pixels.topLeft(), image, image.rect());
    painter.restore();
}

const QImage& BitmapStore::Rendered(QSvgRenderer& renderer, int number, QSize size) {
    // Entries are keyed by number and size, so one picture at two sizes takes two entries; a hit
    // moves to the front, leaving the least recently used at the back.
    for (auto it = rendered_.begin(); it != rendered_.end(); ++it) {
        if (it->number == number && it->image.size() == size) {
            rendered_.splice(rendered_.begin(), rendered_, it);
            return rendered_.front().image;
        }
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    rendered_.push_front({number, std::move(image)});
    // The list never grows past RenderingsKept; the entry dropped is the one used longest ago.
    if (rendered_.size() > RenderingsKept) {
        rendered_.pop_back();
    }
    return rendered_.front().image;
}

}  // namespace platform
