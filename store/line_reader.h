#pragma once

#include <QByteArray>
#include <optional>

class QIODevice;

namespace chimora {

// Reads the alert file's lines: a line ends at CR, and CR LF counts as one line end. A LF
// without a CR before it belongs to the value. The end of the file ends a last line too.
class line_reader {
  public:
    explicit line_reader(QIODevice& device);

    // nullopt once the end of the file is reached, or on a read error (see failed()).
    std::optional<QByteArray> read_line();
    bool failed() const { return failed_; }

  private:
    bool fill();

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool at_end_ = false;
    bool failed_ = false;
    bool skip_lf_ = false;
};

}  // namespace chimora
