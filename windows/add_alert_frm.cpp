#include "windows/add_alert_frm.h"

#include "windows/main.h"

namespace chimora {

add_alert_frm::add_alert_frm(main& owner, QWidget* parent) : QDialog(parent), owner_(owner) {
    setWindowTitle(QStringLiteral("Add Alert..."));
}

}  // namespace chimora
