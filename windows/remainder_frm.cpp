#include "windows/remainder_frm.h"

#include <QAudio>
#include <QAudioOutput>
#include <QFileInfo>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QUrl>

#include "windows/twips.h"

namespace chimora {

remainder_frm::remainder_frm(const QString& name, const QString& music, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("remainder_frm"));
    setWindowTitle(QStringLiteral("Reminder"));
    // Appears above the others without taking the keyboard from the window the user types in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setGeometry(QRect(QPoint(twips(2850), twips(3780)), twips_rect(0, 0, 4920, 2085).size()));
    setFixedSize(size());

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips_rect(120, 345, 4695, 1095));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font;
    font.setFamilies({QStringLiteral("Palatino Linotype"), QStringLiteral("P052"),
                      QStringLiteral("TeX Gyre Pagella"), QStringLiteral("Palatino")});
    font.setPointSizeF(21.75);
    font.setBold(true);
    font.setItalic(true);
    Label1->setFont(font);
    Label1->setText(name);

    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips_rect(1793, 1665, 1335, 315));
    setFocusProxy(Command1);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    play(music);
}

remainder_frm::~remainder_frm() {
    if (player_) {
        player_->stop();
    }
}

void remainder_frm::play(const QString& music) {
    // Only a readable regular file goes to the player: never a folder, a pipe or a URL.
    const QFileInfo info(music);
    if (music.isEmpty() || !info.isFile() || !info.isReadable()) {
        return;
    }
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    output_->setVolume(
        QAudio::convertVolume(-6.0f, QAudio::DecibelVolumeScale, QAudio::LinearVolumeScale));
    player_->setAudioOutput(output_);
    player_->setLoops(1);
    player_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    player_->play();
}

}  // namespace chimora
