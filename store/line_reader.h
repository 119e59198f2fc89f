#pragma once

#include <QByteArray>
#include <optional>

class QIODevice;

namespace chimora {

// Reads the alert file's lines. With CR line ends a line ends at CR, and CR LF counts as one line
// end; a LF without a CR before it belongs to the value. A file with no CR at all, as every
// editor on Linux writes it, has LF line ends instead. The end of the file ends a last line too.
class line_reader {
  public:
    enum class line_end { cr, lf };

    explicit line_reader(QIODevice& device, line_end end = line_end::cr);

    // The line end a file's bytes use.
    static line_end line_end_of(const QByteArray& bytes);

    // nullopt once the end of the file is reached, or on a read error (see failed()).
    std::optional<QByteArray> read_line();
    bool failed() const { return failed_; }
    // Bytes taken from the device by the lines read so far, their line ends included (the LF of
    // a CR LF may still be waiting).
    qint64 consumed() const { return dropped_ + pos_; }

  private:
    bool fill();

    QIODevice& device_;
    const char end_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    qint64 dropped_ = 0;
    bool at_end_ = false;
    bool failed_ = false;
    bool skip_lf_ = false;
};

}  // namespace chimora
