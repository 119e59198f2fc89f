#pragma once

#include <QPointer>
#include <QWidget>

namespace chimora {

// A secondary window that exists at most once: created (and loaded) when first shown, destroyed
// when closed; showing it while open only brings it to the front, back from the minimised state
// or from hiding, with everything in it kept.
template <class window>
class window_slot {
  public:
    template <class factory>
    window* show(factory make) {
        if (!window_) {
            window_ = make();
            window_->setAttribute(Qt::WA_DeleteOnClose);
            window_->show();
        } else {
            window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
            window_->show();
            window_->raise();
            window_->activateWindow();
        }
        return window_;
    }

    window* get() const { return window_; }

  private:
    QPointer<window> window_;
};

}  // namespace chimora
