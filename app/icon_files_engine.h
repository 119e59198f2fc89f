#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "desktop/sized_icon_engine.h"

namespace chimora {

// An icon drawn at several sizes, one image file each, read only when that size is first
// needed.
class icon_files_engine : public sized_icon_engine {
  public:
    struct file {
        QString path;
        QSize size;
    };

    explicit icon_files_engine(const QList<file>& files);

    QIconEngine* clone() const override;

  protected:
    QPixmap make_image(qsizetype k, QIcon::Mode mode, QIcon::State state) override;

  private:
    static QList<QSize> sizes_of(const QList<file>& files);

    QList<QString> paths_;
    QList<QPixmap> loaded_;
};

}  // namespace chimora
