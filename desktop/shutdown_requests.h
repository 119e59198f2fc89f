#pragma once

#include <QObject>

#include "desktop/stop_signals.h"

namespace chimora {

// Requests from outside to end the program, gathered so that each runs the same unload as Quit:
// SIGTERM, SIGINT and SIGHUP, and the application-wide Quit the window system sends when the
// desktop session ends. Only one may exist at a time: it owns the process's handlers.
class shutdown_requests : public QObject {
    Q_OBJECT
  public:
    explicit shutdown_requests(QObject* parent = nullptr);

  signals:
    void requested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    stop_signals stops_;
};

}  // namespace chimora
