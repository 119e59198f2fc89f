/*
 * Draws an icon from a fixed list of sizes. Each request picks an index into that list, has the
 * subclass make the image for it, and shrinks the result when it is too big. Nothing is cached
 * here, so a repeated request makes the image again.
 */
#include "desktop/sized_icon_engine.h"

#include <QPainter>

namespace chimora {

namespace {

bool covers(const QSize& have, const QSize& wanted) {
    return have.width() >= wanted.width() && have.height() >= wanted.height();
}

qint64 area(const QSize& size) {
    return qint64(size.width()) * size.height();
}

}  // namespace

sized_icon_engine::sized_icon_engine(QList<QSize> sizes) : sizes_(std::move(sizes)) {}

qsizetype sized_icon_engine::best_for(const QSize& size) const {
    qsizetype best = -1;
    for (qsizetype k = 0; k < sizes_.size(); ++k) {
        if (best < 0) {
            best = k;
            continue;
        }
        const QSize& s = sizes_[k];
        const QSize& b = sizes_[best];
        const bool best_covers = covers(b, size);
        // With sizes 16, 32 and 64, a request for 24 moves from 16 to 32 and stays there, as 64
        // covers it too but is larger; a request for 100 climbs to 64.
        if (covers(s, size) ? !best_covers || area(s) < area(b)
                            : !best_covers && area(s) > area(b)) {
            best = k;
        }
    }
    return best;
}

void sized_icon_engine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    // Drawn from the image that has the device's pixels, not this size enlarged.
    const qreal scale = painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
}

QSize sized_icon_engine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const qsizetype k = best_for(size);
    if (k < 0) {
        return {};
    }
    const QSize& own = sizes_[k];
    // Never enlarged: a request for 100 met by 64 gives 64, while one for 24 met by 32 gives 24.
    return covers(size, own) ? own : own.scaled(size, Qt::KeepAspectRatio);
}

QPixmap sized_icon_engine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    const qsizetype k = best_for(size);
    if (k < 0) {
        return {};
    }
    const QPixmap image = make_image(k, mode, state);
    const QSize wanted = actualSize(size, mode, state);
    return image.size() == wanted
               ? image
               : image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QList<QSize> sized_icon_engine::availableSizes(QIcon::Mode, QIcon::State) {
    return sizes_;
}

}  // namespace chimora
