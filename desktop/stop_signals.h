#pragma once

#include <QObject>

class QSocketNotifier;

namespace chimora {

// The system's requests to end the process as a Qt signal: SIGTERM, SIGINT and SIGHUP on Linux,
// caught through a self-pipe; Windows sends none (its session's end reaches Qt as a Quit). One
// source file per system, chosen by CMake. Only one may exist at a time: it owns the process's
// handlers.
class stop_signals : public QObject {
    Q_OBJECT
  public:
    explicit stop_signals(QObject* parent = nullptr);
    ~stop_signals() override;

  signals:
    void caught();

  private:
    void drain();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace chimora
