#include "forms/main.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "desktop/autostart_entry.h"
#include "desktop/hide_taskbar_button.h"
#include "desktop/in_sight_window.h"
#include "desktop/leave_minimised.h"
#include "desktop/reminder_notices.h"
#include "desktop/tray_layer.h"
#include "forms/about_frm.h"
#include "forms/add_alert_frm.h"
#include "forms/alert_line_delegate.h"
#include "forms/controls.h"
#include "forms/laid_out_font.h"
#include "forms/message_box.h"
#include "forms/remainder_frm.h"
#include "forms/repeat_texts.h"
#include "forms/shown_text.h"
#include "forms/twips.h"
#include "schedule/alert_moment.h"

namespace chimora {

main::main(const clock& source, alert_file& file, autostart_entry& autostart, QWidget* parent)
    : QWidget(parent, in_sight_window() | Qt::FramelessWindowHint),
      Timer1(source),
      tests_(source),
      scan_(table_, *this, tests_, *this),
      autostart_(autostart),
      tray_(new tray_layer(this)),
      reminders_([this](const alert_record& alert) -> QObject* {
          QWidget* window = remainder_.show([&] {
              return new remainder_frm(*this, alert.name, alert.music,
                                       alert_moment::read(alert.date, alert.time), &players_);
          });
          if (notices_) {
              notices_->post_beside(*window, shown_text(alert.name));
          }
          return window;
      }),
      keeper_(file, table_, *this, reminders_, *this) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Chimora..."));
    setGeometry(twips_rect(3615, 2880, 4680, 4500));
    setFixedSize(size());
    // Brought back by an alarm, it must not take the keyboard from the window the user is typing
    // in; the user's own ways back (Show, double-click) activate it explicitly.
    setAttribute(Qt::WA_ShowWithoutActivating);

    about_btn =
        make_button(this, "about_btn", QStringLiteral("About"), twips_rect(113, 3960, 1335, 375));
    quit_btn =
        make_button(this, "quit_btn", QStringLiteral("&Close"), twips_rect(3233, 3960, 1335, 375));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twips_rect(360, 1440, 3975, 1230));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setAccessibleName(QStringLiteral("Pending alerts"));
    List1->setItemDelegate(new alert_line_delegate(List1));
    delete_alert_btn = make_button(this, "delete_alert_btn", QStringLiteral("&Delete Alert"),
                                   twips_rect(2453, 3120, 1335, 375));
    add_alert_btn = make_button(this, "add_alert_btn", QStringLiteral("&Add Alert"),
                                twips_rect(893, 3120, 1335, 375));
    Label1 = new QLabel(QStringLiteral("Chimora..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips_rect(1493, 480, 1695, 495));
    Label1->setFont(laid_out_font(font_face::times_new_roman, 24, true));

    setTabOrder(List1, add_alert_btn);
    setTabOrder(add_alert_btn, delete_alert_btn);
    setTabOrder(delete_alert_btn, quit_btn);
    setTabOrder(quit_btn, about_btn);
    List1->setFocus();

    mnuPopup = new QMenu(QStringLiteral("Pop_up_menu"), this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    connect(make_menu_entry(mnuPopup, "add_alert_mnu", QStringLiteral("Add Alert")),
            &QAction::triggered, this, &main::show_add_alert);
    connect(make_menu_entry(mnuPopup, "show", QStringLiteral("Show")), &QAction::triggered, this,
            [this] {
                run_show_command();
                activateWindow();
            });
    connect(make_menu_entry(mnuPopup, "quit", QStringLiteral("Quit")), &QAction::triggered, this,
            &main::quit);
    connect(make_menu_entry(mnuPopup, "abt_mnu", QStringLiteral("About")), &QAction::triggered,
            this, &main::show_about);

    Quit_popup_mnu = new QMenu(QStringLiteral("Quit Popup Menu "), this);
    Quit_popup_mnu->setObjectName(QStringLiteral("Quit_popup_mnu"));
    connect(make_menu_entry(Quit_popup_mnu, "about_mnu", QStringLiteral("About")),
            &QAction::triggered, this, &main::show_about);
    connect(make_menu_entry(Quit_popup_mnu, "minimize_to_tray_mnu",
                            QStringLiteral("Minimize to Systray")),
            &QAction::triggered, this, &main::minimize_to_tray);
    connect(make_menu_entry(Quit_popup_mnu, "quit_mnu", QStringLiteral("Quit")),
            &QAction::triggered, this, &main::quit);

    connect(about_btn, &QPushButton::clicked, this, &main::show_about);
    connect(quit_btn, &QPushButton::clicked, this,
            [this] { Quit_popup_mnu->popup(QCursor::pos()); });
    connect(add_alert_btn, &QPushButton::clicked, this, &main::show_add_alert);
    connect(delete_alert_btn, &QPushButton::clicked, this, &main::delete_selected_alert);
    connect(&Timer1, &second_timer::timeout, this, [this] {
        // A stat a second: an edit that the watch has not told of yet is read before a fire.
        keeper_.sync(true);
        scan_.tick();
    });
    connect(&keeper_, &alert_file_keeper::reread, this, [this] { set_timer_enabled(true); });
    // Queued: a fire saves the table itself right after; a reminder taken from the waiting ones
    // has reached the user and leaves the file.
    connect(&reminders_, &reminder_queue::waiting_changed, &keeper_, &alert_file_keeper::save,
            Qt::QueuedConnection);
    connect(&reminders_, &reminder_queue::waiting_changed, this, &main::show_waiting_count);

    tray_->set_menu(mnuPopup);
    connect(tray_, &tray_layer::activated, this, &main::tray_mouse);
}

main::~main() = default;

void main::load() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    if (QString why; !autostart_.write(&why)) {
        // Otherwise nothing would say why Chimora, and its reminders, do not come after logon.
        message_box::notify(
            this, QStringLiteral("Chimora could not register itself to start when you log on: %1")
                      .arg(why));
    }

    tray_icon.hWnd = this;
    tray_icon.hIcon = windowIcon();
    tray_icon.szTip = QStringLiteral("Melquist's Chimora...");

    keeper_.load();
    set_timer_enabled(true);

    // Laid out minimised: the first display goes straight to the tray, so no window is ever
    // mapped at start.
    setWindowState(Qt::WindowMinimized);
    on_resize();
}

void main::unload() {
    if (!loaded_ || unloaded_) {
        return;
    }
    unloaded_ = true;
    tray_->shell_notify_icon(tray_layer::NIM_DELETE, tray_icon);
    keeper_.save();
    // The user heard of a failure at the start; at the end there is no one left to tell.
    if (QString why; !autostart_.write(&why)) {
        qWarning("chimora: the autostart entry could not be written: %s", qUtf8Printable(why));
    }
    // No player outlives Chimora, whatever state its sound server is in.
    players_.end_all();
}

void main::quit() {
    unload();
    QCoreApplication::exit(0);
}

void main::on_resize() {
    if (!(windowState() & Qt::WindowMinimized)) {
        return;
    }
    tray_->shell_notify_icon(tray_layer::NIM_ADD, tray_icon);
    if (tray_layer::is_available()) {
        hide();
    } else {
        // Without a tray the window is the only way in: keep it on screen. The icon added
        // above docks if a tray appears later.
        leave_minimised(*this);
        show();
        // Not under the window the user is working in.
        raise();
    }
}

void main::showEvent(QShowEvent* event) {
    fit_title();
    QWidget::showEvent(event);
    // It lives in the tray: no taskbar button, as a window without a title bar should have.
    hide_taskbar_button(*this);
}

void main::fit_title() {
    // The laid-out box is narrower than the title in this font; widen it rather than cut the
    // title off. Done when first needed, not when made: measuring the title loads the font
    // database and the font, a good part of a start that goes straight to the tray.
    if (title_fitted_) {
        return;
    }
    title_fitted_ = true;
    Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());
}

void main::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && loaded_ && !unloaded_) {
        // Let the window system finish minimising before the window is hidden.
        QTimer::singleShot(0, this, &main::on_resize);
    }
    // The window manager has raised this window as it activated it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        keep_reminder_above();
    }
}

void main::closeEvent(QCloseEvent* event) {
    // A close asked by the window manager sends the window to the tray; only Quit ends Chimora.
    event->ignore();
    if (tray_layer::is_available()) {
        minimize_to_tray();
    }
}

void main::run_show_command() {
    leave_minimised(*this);
    tray_->shell_notify_icon(tray_layer::NIM_DELETE, tray_icon);
    show();
    raise();
    keep_reminder_above();
}

void main::keep_reminder_above() {
    // Both stay on top, and the later raised is above: the reminder must not go under the
    // window that comes back with it, nor under it when the user works in it.
    if (QWidget* reminder = remainder_.get()) {
        reminder->raise();
    }
}

void main::minimize_to_tray() {
    setWindowState(windowState() | Qt::WindowMinimized);
    on_resize();
}

void main::tray_mouse(tray_event event) {
    switch (event) {
        case tray_event::double_click:
            run_show_command();
            activateWindow();
            break;
        case tray_event::menu:
            // A tray that shows the menu itself has already opened it.
            if (!mnuPopup->isVisible()) {
                mnuPopup->popup(QCursor::pos());
            }
            break;
        case tray_event::click:
        case tray_event::middle_click:
            break;
    }
}

bool main::has_passed(const QString& date, const QString& test_time) const {
    return is_day_passed(date) && is_time_passed(test_time);
}

bool main::add_alert(const QString& name, const QString& date, const QString& time,
                     const QString& music) {
    keeper_.sync();
    if (!table_.append_alert(*this, name, date, time, music)) {
        return false;
    }
    set_timer_enabled(true);
    keeper_.save();
    return true;
}

void main::delete_selected_alert() {
    // The line was picked in a list that no longer is the file's: the user picks again.
    if (keeper_.sync()) {
        return;
    }
    const int before = table_.alert_count;
    table_.delete_selected_alert(*this);
    if (table_.alert_count != before) {
        keeper_.save();
    }
}

void main::show_add_alert() {
    add_alert_.show([this] {
        auto* dialog = new add_alert_frm(*this);
        // The keyboard goes back to this window when it is on screen, for keyboard-only use.
        connect(dialog, &QDialog::finished, this, [this] {
            if (isVisible()) {
                activateWindow();
            }
        });
        return dialog;
    });
}

void main::show_about() {
    about_.show([] { return new about_frm(); });
}

QWidget* main::reminder_window() const {
    return remainder_.get();
}
QWidget* main::add_alert_window() const {
    return add_alert_.get();
}
QWidget* main::about_window() const {
    return about_.get();
}

void main::clear_lines() {
    List1->clear();
}

void main::add_line(const QString& line, const QString& repeat) {
    List1->addItem(line + repeat_texts::line_mark(repeat));
}

int main::selected_index() const {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    return selected.isEmpty() ? -1 : List1->row(selected.first());
}

void main::set_current_alert(const QString& name, const QString& music) {
    name_alert = name;
    audio_file_name = music;
}

void main::set_current_due(const QString& date, const QString& time) {
    current_date_ = date;
    current_time_ = time;
}

void main::show_now(const QString& name, const QString& music, const QDateTime& due) {
    set_current_alert(name, music);
    // Its texts as the dialog would store them, so that it is due at once from the file too.
    const alert_moment moment = alert_moment::at(due.isValid() ? due : now());
    set_current_due(moment.date, moment.time);
    show_reminder();
    // Asked for by the user at the dialog, the reminder takes the keyboard once the dialog has
    // gone (an alarm's reminder never does): keyboard-only use reaches Close and Snooze.
    QTimer::singleShot(0, this, [this] {
        if (QWidget* reminder = remainder_.get()) {
            reminder->raise();
            reminder->activateWindow();
        }
    });
}

void main::show_reminder() {
    // Every alert reaches the user: one shown while another is open waits its turn.
    reminders_.push({name_alert, std::exchange(current_date_, {}), std::exchange(current_time_, {}),
                     audio_file_name});
}

void main::set_reminder_notices(reminder_notices* notices) {
    notices_ = notices;
}

void main::show_waiting_count() {
    if (remainder_frm* open = remainder_.get()) {
        open->set_waiting(reminders_.waiting_count());
    }
}

void main::prepare_reminder(const QString& music) {
    // Showing it brings this window back and draws the reminder's text: their fonts are
    // loaded now rather than in the alert's second.
    fit_title();
    remainder_frm::load_font();
    players_.prepare(music);
}

void main::set_timer_enabled(bool on) {
    Timer1.set_enabled(on);
}

void main::table_changed() {
    keeper_.save();
}

}  // namespace chimora
