#include "app/icon_files_engine.h"

#include <QImageReader>

namespace chimora {

icon_files_engine::icon_files_engine(const QList<file>& files)
    : sized_icon_engine(sizes_of(files)), loaded_(files.size()) {
    for (const file& f : files) {
        paths_.append(f.path);
    }
}

QList<QSize> icon_files_engine::sizes_of(const QList<file>& files) {
    QList<QSize> sizes;
    for (const file& f : files) {
        sizes.append(f.size);
    }
    return sizes;
}

QPixmap icon_files_engine::make_image(qsizetype k, QIcon::Mode, QIcon::State) {
    if (loaded_[k].isNull()) {
        // Read as the PNG it is, format not guessed: guessing loads every image-format plugin
        // to ask it, a start's worth of libraries for an icon.
        QImageReader reader(paths_[k], "png");
        reader.setAutoDetectImageFormat(false);
        loaded_[k] = QPixmap::fromImage(reader.read());
    }
    return loaded_[k];
}

QIconEngine* icon_files_engine::clone() const {
    return new icon_files_engine(*this);
}

}  // namespace chimora
