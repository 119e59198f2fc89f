#pragma once

#include <QObject>

class QSocketNotifier;

namespace chimora {

// Requests from outside to end the program, gathered so that each runs the same unload as Quit:
// SIGTERM, SIGINT and SIGHUP, and the application-wide Quit the window system sends when the
// desktop session ends. Only one may exist at a time: it owns the process's handlers.
class shutdown_requests : public QObject {
    Q_OBJECT
  public:
    explicit shutdown_requests(QObject* parent = nullptr);
    ~shutdown_requests() override;

  signals:
    void requested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void drain_signal_pipe();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace chimora
