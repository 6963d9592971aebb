#pragma once

// The program's pictures by number, drawn from the SVG files bundled as ":/pictures/<n>.svg".

#include <QImage>
#include <QRectF>
#include <list>
#include <map>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace platform {

class BitmapStore {
  public:
    BitmapStore();
    ~BitmapStore();
    BitmapStore(const BitmapStore&) = delete;
    BitmapStore& operator=(const BitmapStore&) = delete;

    bool Has(int number);
    // Stretches picture `number` over `target` (logical units of the painter).
    void Draw(QPainter& painter, int number, const QRectF& target);

  private:
    QSvgRenderer* Find(int number);
    // A small picture drawn on screen again and again at one size (a reward penguin, a banana)
    // is rendered once: the most recent renderings, newest first.
    const QImage& Rendered(QSvgRenderer& renderer, int number, QSize size);

    struct Rendering {
        int number;
        QImage image;
    };
    std::map<int, std::unique_ptr<QSvgRenderer>> renderers_;
    std::list<Rendering> rendered_;
};

}  // namespace platform
