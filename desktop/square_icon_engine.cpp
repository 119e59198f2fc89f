/*
 * Offers only the square sizes of another icon, leaving the choice among them to the base class;
 * without any, its pixmaps are null.
 */
#include "desktop/square_icon_engine.h"

namespace chimora {

square_icon_engine::square_icon_engine(const QIcon& source)
    : sized_icon_engine(squares_of(source)), source_(source) {}

QList<QSize> square_icon_engine::squares_of(const QIcon& source) {
    QList<QSize> squares;
    for (const QSize& size : source.availableSizes()) {
        if (size.width() == size.height()) {
            squares.append(size);
        }
    }
    return squares;
}

QPixmap square_icon_engine::make_image(qsizetype k, QIcon::Mode mode, QIcon::State state) {
    // The ratio stays 1.0 because paint has already multiplied the size by the device's scale.
    return source_.pixmap(sizes()[k], 1.0, mode, state);
}

QIconEngine* square_icon_engine::clone() const {
    return new square_icon_engine(*this);
}

}  // namespace chimora
