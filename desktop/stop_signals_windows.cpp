/*
 * Installs no handler, so notifier_ stays null and nothing here emits caught.
 */
#include "desktop/stop_signals.h"

namespace chimora {

stop_signals::stop_signals(QObject* parent) : QObject(parent) {}

stop_signals::~stop_signals() = default;

}  // namespace chimora
