#include "forms/remainder_frm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "desktop/hide_taskbar_button.h"
#include "desktop/in_sight_window.h"
#include "desktop/keyboard_shield.h"
#include "desktop/session_platform.h"
#include "forms/alert_entry_host.h"
#include "forms/controls.h"
#include "forms/laid_out_font.h"
#include "forms/message_box.h"
#include "forms/twips.h"
#include "forms/window_icon.h"
#include "schedule/alert_moment.h"
#include "sound/music_process.h"
#include "sound/player_pool.h"
#include "store/shown_text.h"

namespace chimora {

namespace {

QFont text_font() {
    return laid_out_font(font_face::palatino, 21.75, true);
}

// The snooze lengths, in minutes.
constexpr int snooze_lengths[] = {5, 10, 15, 30, 60};

// A reminder opened later than this after its moment says when it was due.
constexpr qint64 late_after_s = 60;
constexpr int chosen_snooze_minutes = 10;

}  // namespace

remainder_frm::remainder_frm(alert_entry_host& host, const QString& name, const QString& music,
                             const QDateTime& due, player_pool* players, QWidget* parent)
    : QFrame(parent, in_sight_window() | Qt::FramelessWindowHint),
      host_(host),
      name_(name),
      music_(music),
      players_(players) {
    setObjectName(QStringLiteral("remainder_frm"));
    window_icon::put_on(*this);
    setWindowTitle(tr("Chimora reminder"));
    setAccessibleName(windowTitle());
    // No title bar, so the window draws its own thin frame along its edge.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // A keystroke meant for another window must not land here and dismiss the reminder unread.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Wayland compositors may give a new window the keyboard whatever it asks (sway does so
    // through XWayland too): keys reach the reminder only once the user has clicked it.
    // Natively it asks for no focus at all; a click still reaches its buttons.
    if (in_wayland_session()) {
        new keyboard_shield(*this);
    }
    if (on_native_wayland()) {
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    }
    QRect place(QPoint(twips(2850), twips(3780)), twips_rect(0, 0, 4920, 2085).size());
    // On a screen too small for its place (a high scale factor, say) it moves in just far
    // enough that Close and Snooze can still be reached.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        place = kept_within(place, screen->availableGeometry());
    }
    setGeometry(place);
    setFixedSize(size());
    // The buttons and the small lines share the secondary windows' font; Label1 has its own.
    setFont(laid_out_font(font_face::ms_sans_serif, 8));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips_rect(120, 345, 4695, 1095));
    // The alert's text as typed: markup-looking text is not interpreted.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(text_font());
    Label1->setText(shown_text(name));
    Label1->setAccessibleDescription(tr("Alert text"));

    Command1 = new QPushButton(tr("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips_rect(1793, 1665, 1335, 315));
    Command1->setAccessibleName(Command1->text());
    Command1->setAccessibleDescription(tr("Closes the reminder and stops its music"));
    Command1->setAutoDefault(false);

    // Snooze and its length flank Close, in the room the window leaves beside it.
    snooze_btn = make_button(this, "snooze_btn", tr("&Snooze"), twips_rect(345, 1665, 1335, 315));
    snooze_btn->setAccessibleDescription(
        tr("Closes the reminder and brings it back after the chosen length"));
    snooze_combo = new QComboBox(this);
    snooze_combo->setObjectName(QStringLiteral("snooze_combo"));
    snooze_combo->setGeometry(twips_rect(3255, 1665, 1335, 315));
    snooze_combo->setAccessibleName(tr("Snooze length"));
    // Screen readers on Linux take a combo box's value as its name; this says what it is for.
    snooze_combo->setAccessibleDescription(snooze_combo->accessibleName());
    for (const int minutes : snooze_lengths) {
        // Never fewer than two minutes, so the English text needs no singular.
        snooze_combo->addItem(minutes == 60 ? tr("1 hour") : tr("%n minutes", nullptr, minutes),
                              minutes);
    }
    snooze_combo->setCurrentIndex(snooze_combo->findData(chosen_snooze_minutes));

    // The strip above the text holds two small lines, neither over the text.
    due_label = make_label(this, "due_label", QString(), twips_rect(120, 60, 3150, 255));
    waiting_label = make_label(this, "waiting_label", QString(), twips_rect(3300, 60, 1515, 255));
    waiting_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QDateTime now = host_.now();
    if (due.isValid() && due.secsTo(now) > late_after_s) {
        const QString line = tr("Due %1").arg(alert_moment::spoken(due));
        due_label->setText(line);
        due_label->setAccessibleName(line);
    } else {
        due_label->hide();
    }
    set_waiting(0);

    setTabOrder(Command1, snooze_btn);
    setTabOrder(snooze_btn, snooze_combo);
    // Focus inside the window, ready for when the user comes to it.
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(snooze_btn, &QPushButton::clicked, this, &remainder_frm::snooze);
}

void remainder_frm::set_waiting(int count) {
    const QString line = count > 0 ? tr("%n more waiting", nullptr, count) : QString();
    waiting_label->setText(line);
    waiting_label->setAccessibleName(line);
    waiting_label->setVisible(count > 0);
}

void remainder_frm::snooze() {
    const int minutes = snooze_combo->currentData().toInt();
    const alert_moment moment = alert_moment::at(host_.now().addSecs(qint64(minutes) * 60));
    if (!host_.add_alert(name_, moment.date, moment.time, music_)) {
        message_box::show(this, table_full_message());
        return;
    }
    close();
}

void remainder_frm::keyPressEvent(QKeyEvent* event) {
    // Whatever inside has the focus, these close the reminder; Space still presses a button.
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            close();
            return;
        default:
            QFrame::keyPressEvent(event);
    }
}

void remainder_frm::mousePressEvent(QMouseEvent* event) {
    // Opened without the keyboard; a click on it hands the keyboard over.
    activateWindow();
    QFrame::mousePressEvent(event);
}

void remainder_frm::load_font() {
    QFontMetrics(text_font()).height();
}

music_process* remainder_frm::player() const {
    return player_;
}

void remainder_frm::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    hide_taskbar_button(*this);
    // Nothing here waits on the player: it is a process of its own.
    start_music();
}

void remainder_frm::closeEvent(QCloseEvent* event) {
    // The music stops with the window, also in the middle of the file, and a window closed
    // before its music began stays silent.
    music_started_ = true;
    release_player();
    QFrame::closeEvent(event);
}

void remainder_frm::start_music() {
    if (music_started_) {
        return;
    }
    music_started_ = true;
    player_ = players_ ? players_->take(music_, this) : nullptr;
    if (!player_) {
        return;
    }
    connect(player_, &music_process::finished, this, &remainder_frm::release_player);
    player_->play();
}

void remainder_frm::release_player() {
    if (!player_) {
        return;
    }
    music_process* player = player_;
    player_ = nullptr;
    player->release();
}

}  // namespace chimora
