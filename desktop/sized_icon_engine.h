#pragma once

#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>

namespace chimora {

// An icon with one image per size, each made only when that size is first drawn: making every
// image up front (QIcon::addFile reads each file at once) is start-up time spent on sizes no
// window or tray may ask for. Subclasses say how the image for one of their sizes is made.
class sized_icon_engine : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;

  protected:
    explicit sized_icon_engine(QList<QSize> sizes);

    const QList<QSize>& sizes() const { return sizes_; }

    // The image drawn for sizes()[k], at that size.
    virtual QPixmap make_image(qsizetype k, QIcon::Mode mode, QIcon::State state) = 0;

  private:
    // The smallest size at least as large as size, or else the largest; -1 when there is none.
    qsizetype best_for(const QSize& size) const;

    QList<QSize> sizes_;
};

}  // namespace chimora
