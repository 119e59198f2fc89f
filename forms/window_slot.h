#pragma once

#include <QPointer>
#include <QWidget>

#include "desktop/focus_keeper.h"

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
            focus_keeper::give_keyboard(*window_);
        }
        return window_;
    }

    window* get() const { return window_; }

  private:
    QPointer<window> window_;
};

}  // namespace chimora
