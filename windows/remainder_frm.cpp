#include "windows/remainder_frm.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "desktop/hide_taskbar_button.h"
#include "windows/laid_out_font.h"
#include "windows/music_process.h"
#include "windows/shown_text.h"
#include "windows/twips.h"

namespace chimora {

namespace {

QFont text_font() {
    return laid_out_font(font_face::palatino, 21.75, true);
}

}  // namespace

remainder_frm::remainder_frm(const QString& name, const QString& music, music_process* prepared,
                             QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      music_(music),
      player_(prepared) {
    if (player_ && !player_->is_running()) {
        // It failed to start or to load: the window tries once more itself.
        player_->release();
        player_ = nullptr;
    }
    if (player_) {
        player_->setParent(this);
        connect(player_, &music_process::finished, this, &remainder_frm::release_player);
    }
    setObjectName(QStringLiteral("remainder_frm"));
    setWindowTitle(QStringLiteral("Chimora reminder"));
    setAccessibleName(QStringLiteral("Chimora reminder"));
    // No title bar, so the window draws its own thin frame along its edge.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // A keystroke meant for another window must not land here and dismiss the reminder unread.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setGeometry(QRect(QPoint(twips(2850), twips(3780)), twips_rect(0, 0, 4920, 2085).size()));
    setFixedSize(size());

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips_rect(120, 345, 4695, 1095));
    // The alert's text as typed: markup-looking text is not interpreted.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(text_font());
    Label1->setText(shown_text(name));
    Label1->setAccessibleDescription(QStringLiteral("Alert text"));

    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips_rect(1793, 1665, 1335, 315));
    Command1->setAccessibleName(QStringLiteral("Close"));
    Command1->setAccessibleDescription(QStringLiteral("Closes the reminder and stops its music"));
    // Focus inside the window, ready for when the user comes to it.
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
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
    if (!player_) {
        // Only a readable regular file reaches the player: a folder, a device or a URL plays
        // nothing, and a named pipe is never opened, since opening one blocks until a writer
        // comes.
        const QFileInfo info(music_);
        if (music_.isEmpty() || !info.isFile() || !info.isReadable()) {
            return;
        }
        player_ = new music_process(info.absoluteFilePath(), this);
        connect(player_, &music_process::finished, this, &remainder_frm::release_player);
    }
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
