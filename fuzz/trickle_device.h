#pragma once

#include <QIODevice>
#include <QList>

namespace chimora::fuzzing {

// A sequential device that hands out its bytes in reads of the given sizes, round and round, as
// a pipe or a slow file system might: a line end can fall on any read boundary.
class trickle_device : public QIODevice {
  public:
    trickle_device(QByteArray bytes, QList<qint64> sizes)
        : bytes_(std::move(bytes)), sizes_(std::move(sizes)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char* data, qint64 max) override {
        if (pos_ >= bytes_.size()) {
            return 0;
        }
        const qint64 want = sizes_.isEmpty() ? max : sizes_[next_++ % sizes_.size()];
        const qint64 n = std::min({want, max, qint64(bytes_.size() - pos_)});
        std::copy_n(bytes_.constData() + pos_, n, data);
        pos_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray bytes_;
    QList<qint64> sizes_;
    qsizetype pos_ = 0;
    qsizetype next_ = 0;
};

}  // namespace chimora::fuzzing
