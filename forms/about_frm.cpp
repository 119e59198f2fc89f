#include "forms/about_frm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "desktop/hide_taskbar_button.h"
#include "desktop/in_sight_window.h"
#include "forms/controls.h"
#include "forms/laid_out_font.h"
#include "forms/twips.h"
#include "forms/window_icon.h"

namespace chimora {

about_frm::about_frm(QWidget* parent)
    : QFrame(parent, in_sight_window() | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("about_frm"));
    window_icon::put_on(*this);
    setWindowTitle(tr("About Chimora"));
    setAccessibleName(windowTitle());
    // No title bar, so the window draws its own thin frame along its edge.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // The layout was made for an 8-point sans serif of these widths; wider default fonts would
    // cut "Programmed by:" short.
    setFont(laid_out_font(font_face::ms_sans_serif, 8));
    resize(twips_rect(0, 0, 5925, 3030).size());
    setFixedSize(size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect whole = screen->geometry();
        move(whole.x() + (whole.width() - width()) / 2,
             whole.y() + (whole.height() - height()) / 2);
    }

    Label1 = make_label(this, "Label1", tr("Programmed by:"), twips_rect(240, 720, 1215, 255));
    Label2 = make_label(this, "Label2", tr("The Chimora team"), twips_rect(480, 1200, 3015, 495));
    Label2->setFont(laid_out_font(font_face::script, 21.75, true));
    Label3 =
        make_label(this, "Label3", tr("Mail ur Feedbacks to:"), twips_rect(240, 2040, 1575, 255));
    // A reserved domain: no real mailbox stands behind it.
    Label4 = make_label(this, "Label4", QStringLiteral("chimora@example.org"),
                        twips_rect(960, 2400, 1815, 255));
    Image1 = make_label(this, "Image1", QString(), twips_rect(3600, 360, 2100, 2205));
    Image1->setPixmap(QPixmap(QStringLiteral(":/chimora/about.jpg")));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setAccessibleName(tr("Chimora picture"));
    // The picture's column stays clear.
    for (QLabel* label : {Label1, Label3}) {
        widen_to_text(label, Image1->x() - 4);
    }

    Command1 = new QPushButton(tr("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Laid out on the window's lower edge; raised clear of it, still below the picture.
    Command1->setGeometry(twips_rect(4080, 2625, 1335, 315));
    Command1->setAccessibleName(Command1->text());
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

void about_frm::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    hide_taskbar_button(*this);
    // Asked for by the user, it takes the keyboard, so that its Close answers Space at once.
    activateWindow();
}

}  // namespace chimora
