#pragma once

#include <QIcon>

#include "desktop/sized_icon_engine.h"

namespace chimora {

// The square images of another icon, drawn from it only when a size is asked for: a tray slot
// is square, and an icon that also has a tall image would have it picked for a slot a little
// smaller than it and squeezed in. Copying the images out up front would read every file of the
// icon at start-up.
class square_icon_engine : public sized_icon_engine {
  public:
    explicit square_icon_engine(const QIcon& source);

    QIconEngine* clone() const override;

  protected:
    QPixmap make_image(qsizetype k, QIcon::Mode mode, QIcon::State state) override;

  private:
    static QList<QSize> squares_of(const QIcon& source);

    QIcon source_;
};

}  // namespace chimora
