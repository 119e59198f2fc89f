#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace chimora {

// Why an operation failed, in words for the user; turns into a failed result of any kind.
struct failure {
    QString why;
};

// What an operation that can fail for a reason the user must hear gives back: its value, or the
// reason. result<> carries no value. Where a caller branches on the kind of failure, an enum
// says the kind beside it (alert_file::load_outcome, regular_file::outcome,
// single_instance::outcome); nowhere else.
template <class T = void>
class result {
  public:
    result(T value) : value_(std::move(value)) {}
    result(failure failed) : error_(std::move(failed.why)) {}

    explicit operator bool() const { return value_.has_value(); }
    const T& value() const { return *value_; }
    const T* operator->() const { return &*value_; }
    // Empty on success.
    const QString& error() const { return error_; }

  private:
    std::optional<T> value_;
    QString error_;
};

template <>
class result<void> {
  public:
    result() = default;
    result(failure failed) : failed_(true), error_(std::move(failed.why)) {}

    explicit operator bool() const { return !failed_; }
    const QString& error() const { return error_; }

  private:
    bool failed_ = false;
    QString error_;
};

}  // namespace chimora
