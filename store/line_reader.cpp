/*
 * Splits a device's bytes into lines, reading chunks into one buffer. read_line searches from pos_
 * and calls fill when no line end is found. fill drops the bytes already handed out but adds their
 * count to dropped_, so that consumed() keeps counting from where reading began.
 */
#include "store/line_reader.h"

#include <QIODevice>

namespace chimora {

namespace {
constexpr qint64 chunk_size = 64 * 1024;
}

line_reader::line_reader(QIODevice& device, line_end end)
    : device_(device), end_(end == line_end::cr ? '\r' : '\n') {}

line_reader::line_end line_reader::line_end_of(const QByteArray& bytes) {
    return bytes.contains('\r') ? line_end::cr : line_end::lf;
}

bool line_reader::fill() {
    if (at_end_) {
        return false;
    }
    buffer_.remove(0, pos_);
    dropped_ += pos_;
    pos_ = 0;
    const qsizetype old_size = buffer_.size();
    buffer_.resize(old_size + chunk_size);
    const qint64 got = device_.read(buffer_.data() + old_size, chunk_size);
    if (got <= 0) {
        buffer_.resize(old_size);
        at_end_ = true;
        failed_ = got < 0;
        return false;
    }
    buffer_.resize(old_size + got);
    return true;
}

std::optional<QByteArray> line_reader::read_line() {
    if (skip_lf_) {
        if (pos_ >= buffer_.size()) {
            fill();
        }
        if (pos_ < buffer_.size() && buffer_[pos_] == '\n') {
            ++pos_;
        }
        skip_lf_ = false;
    }
    qsizetype searched = pos_;
    for (;;) {
        const qsizetype end = buffer_.indexOf(end_, searched);
        if (end >= 0) {
            QByteArray line = buffer_.mid(pos_, end - pos_);
            pos_ = end + 1;
            // The LF of a CR LF may lie in the next chunk; skip it on the next call.
            skip_lf_ = end_ == '\r';
            return line;
        }
        // Kept as an offset from pos_ because fill moves the unread bytes to the front; after it,
        // only the new bytes are searched.
        searched = buffer_.size() - pos_;
        if (!fill()) {
            break;
        }
        searched = pos_ + searched;
    }
    // A read error gives up the unfinished tail, whereas a plain end of input returns it as the
    // last line.
    if (failed_ || pos_ >= buffer_.size()) {
        return std::nullopt;
    }
    QByteArray line = buffer_.mid(pos_);
    pos_ = buffer_.size();
    return line;
}

}  // namespace chimora
