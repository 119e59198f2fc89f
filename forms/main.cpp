#include "forms/main.h"

#include "schedule/repeat_rule.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "desktop/autostart_entry.h"
#include "desktop/focus_keeper.h"
#include "desktop/hide_taskbar_button.h"
#include "desktop/in_sight_window.h"
#include "desktop/leave_minimised.h"
#include "desktop/reminder_notices.h"
#include "desktop/tray_dock.h"
#include "forms/about_frm.h"
#include "forms/add_alert_frm.h"
#include "forms/controls.h"
#include "forms/laid_out_font.h"
#include "forms/message_box.h"
#include "forms/remainder_frm.h"
#include "forms/twips.h"
#include "forms/window_icon.h"
#include "schedule/alert_moment.h"

namespace chimora {

main::main(const clock& source, alert_file& file, autostart_entry& autostart, QWidget* parent)
    : QWidget(parent, in_sight_window() | Qt::FramelessWindowHint),
      Timer1(source),
      mnuPopup(new QMenu(QStringLiteral("Pop_up_menu"), this)),
      tests_(source),
      scan_(table_, lines_, tests_, *this),
      autostart_(autostart),
      dock_(new tray_dock(*this, *mnuPopup)),
      reminders_(*this),
      keeper_(
          file, table_, lines_, [this] { return reminders_.queue().waiting(); }, repeat_words()),
      dialogs_(*this, *this) {
    setObjectName(QStringLiteral("main"));
    // Before the tray record takes it for the tray icon.
    window_icon::put_on(*this);
    setWindowTitle(QStringLiteral("Chimora..."));
    setGeometry(twips_rect(3615, 2880, 4680, 4500));
    setFixedSize(size());
    // Brought back by an alarm, it must not take the keyboard from the window the user is typing
    // in; the user's own ways back (Show, double-click) activate it explicitly.
    setAttribute(Qt::WA_ShowWithoutActivating);

    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    connect(make_menu_entry(mnuPopup, "add_alert_mnu", tr("Add Alert")), &QAction::triggered, this,
            &main::show_add_alert);
    connect(make_menu_entry(mnuPopup, "show", tr("Show")), &QAction::triggered, this,
            &main::bring_back);
    connect(make_menu_entry(mnuPopup, "quit", tr("Quit")), &QAction::triggered, this, &main::quit);
    connect(make_menu_entry(mnuPopup, "abt_mnu", tr("About")), &QAction::triggered, this,
            &main::show_about);

    Timer1.aim_at([this](const QDateTime& now) { return scan_.next_moment(now); });
    connect(&Timer1, &aimed_timer::timeout, this, [this] {
        // A stat before a fire, and once a minute on file systems that tell of no change: an
        // edit that the watch has not told of yet is read first.
        keeper_.sync(true);
        scan_.tick();
    });
    connect(&keeper_, &alert_file_keeper::reread, this, [this] { set_timer_enabled(true); });
    connect(&keeper_, &alert_file_keeper::notice, this,
            [this](const QString& text) { message_box::notify(this, text); });
    // Queued: a fire saves the table itself right after; a reminder taken from the waiting ones
    // has reached the user and leaves the file.
    connect(&reminders_.queue(), &reminder_queue::waiting_changed, &keeper_,
            &alert_file_keeper::save, Qt::QueuedConnection);
    connect(dock_, &tray_dock::show_requested, this, &main::bring_back);
}

void main::make_controls() {
    if (List1) {
        return;
    }
    about_btn = make_button(this, "about_btn", tr("About"), twips_rect(113, 3960, 1335, 375));
    quit_btn = make_button(this, "quit_btn", tr("&Close"), twips_rect(3233, 3960, 1335, 375));
    List1 = new alert_list_view(this);
    List1->setGeometry(twips_rect(360, 1440, 3975, 1230));
    delete_alert_btn = make_button(this, "delete_alert_btn", tr("&Delete Alert"),
                                   twips_rect(2453, 3120, 1335, 375));
    add_alert_btn =
        make_button(this, "add_alert_btn", tr("&Add Alert"), twips_rect(893, 3120, 1335, 375));
    Label1 = new QLabel(QStringLiteral("Chimora..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips_rect(1493, 480, 1695, 495));
    Label1->setFont(laid_out_font(font_face::times_new_roman, 24, true));

    setTabOrder(List1, add_alert_btn);
    setTabOrder(add_alert_btn, delete_alert_btn);
    setTabOrder(delete_alert_btn, quit_btn);
    setTabOrder(quit_btn, about_btn);
    List1->setFocus();

    Quit_popup_mnu = new QMenu(QStringLiteral("Quit Popup Menu "), this);
    Quit_popup_mnu->setObjectName(QStringLiteral("Quit_popup_mnu"));
    connect(make_menu_entry(Quit_popup_mnu, "about_mnu", tr("About")), &QAction::triggered, this,
            &main::show_about);
    connect(make_menu_entry(Quit_popup_mnu, "minimize_to_tray_mnu", tr("Minimize to Systray")),
            &QAction::triggered, this, &main::minimize_to_tray);
    connect(make_menu_entry(Quit_popup_mnu, "quit_mnu", tr("Quit")), &QAction::triggered, this,
            &main::quit);

    connect(about_btn, &QPushButton::clicked, this, &main::show_about);
    connect(quit_btn, &QPushButton::clicked, this,
            [this] { Quit_popup_mnu->popup(QCursor::pos()); });
    connect(add_alert_btn, &QPushButton::clicked, this, &main::show_add_alert);
    connect(delete_alert_btn, &QPushButton::clicked, this, &main::delete_selected_alert);
    connect(List1, &alert_list_view::edit_requested, this, &main::show_edit_alert);
    lines_.show_in(*List1);
}

void main::setVisible(bool visible) {
    // Made when first needed: a start into the tray shows none of them.
    if (visible) {
        make_controls();
    }
    QWidget::setVisible(visible);
}

void main::load() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    if (const result<> written = autostart_.write(); !written) {
        // Otherwise nothing would say why Chimora, and its reminders, do not come after logon.
        message_box::notify(this,
                            tr("Chimora could not register itself to start when you log on: %1")
                                .arg(written.error()));
    }

    dock_->fill_record(tr("Melquist's Chimora..."));

    keeper_.load();
    set_timer_enabled(true);

    // Laid out minimised: the first display goes straight to the tray, so no window is ever
    // mapped at start. Only the state is recorded: the native window, with the window icon in
    // every size, is made when the window is first shown, which a start into the tray never is.
    overrideWindowState(Qt::WindowMinimized);
    on_resize();
}

void main::unload() {
    if (!loaded_ || unloaded_) {
        return;
    }
    unloaded_ = true;
    dock_->undock();
    keeper_.save();
    // The user heard of a failure at the start; at the end there is no one left to tell.
    if (const result<> written = autostart_.write(); !written) {
        qWarning("chimora: the autostart entry could not be written: %s",
                 qUtf8Printable(written.error()));
    }
    // No player outlives Chimora, whatever state its sound server is in.
    reminders_.players().end_all();
}

void main::quit() {
    unload();
    QCoreApplication::exit(0);
}

void main::on_resize() {
    if (windowState() & Qt::WindowMinimized) {
        dock_->dock();
    }
}

void main::showEvent(QShowEvent* event) {
    // Also sent, without a show, when the window leaves the minimised state.
    make_controls();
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
    dock_->undock();
    show();
    raise();
    keep_reminder_above();
}

void main::keep_reminder_above() {
    // Both stay on top, and the later raised is above: the reminder must not go under the
    // window that comes back with it, nor under it when the user works in it.
    reminders_.raise_open();
}

void main::minimize_to_tray() {
    setWindowState(windowState() | Qt::WindowMinimized);
    on_resize();
}

void main::bring_back() {
    run_show_command();
    focus_keeper::give_keyboard(*this);
}

bool main::add_alert(const QString& name, const QString& date, const QString& time,
                     const QString& music, const alert_repeat& repeat) {
    if (!keeper_.add_alert(name, date, time, music, repeat)) {
        return false;
    }
    set_timer_enabled(true);
    return true;
}

alert_table::edit_result main::save_edit(const alert_entry& was, int slot,
                                         const alert_entry* with) {
    const alert_table::edit_result result = keeper_.replace_alert(was, slot, with);
    if (table_.alert_count > 0) {
        set_timer_enabled(true);
    }
    return result;
}

void main::show_add_alert() {
    dialogs_.show_add();
}

void main::show_edit_alert(int slot) {
    if (slot >= 0 && slot < table_.alert_count) {
        dialogs_.show_edit(slot, table_.entry(slot));
    }
}

void main::delete_selected_alert() {
    // Deleting the alert an open dialog edits ends the edit: there is nothing left to save.
    const alert_entry* edited = dialogs_.edited();
    const bool was_there = edited && table_.find(*edited) >= 0;
    keeper_.delete_selected_alert();
    Timer1.aim();
    if (was_there && table_.find(*edited) < 0) {
        dialogs_.close();
    }
}

void main::show_now(const QString& name, const QString& music, const QDateTime& due) {
    set_current_alert(name, music);
    // Its texts as the dialog would store them, so that it is due at once from the file too.
    const alert_moment moment = alert_moment::at(due.isValid() ? due : now());
    reminders_.push_asked({name, moment.date, moment.time, music});
}

void main::show_reminder() {
    // Every alert reaches the user: one shown while another is open waits its turn.
    reminders_.push({name_alert, std::exchange(current_date_, {}), std::exchange(current_time_, {}),
                     audio_file_name});
}

void main::prepare_reminder(const QString& music) {
    // Showing it brings this window back and draws the reminder's text: its controls are made
    // and their fonts loaded now rather than in the alert's second.
    make_controls();
    fit_title();
    reminders_.prepare(music);
}

}  // namespace chimora
