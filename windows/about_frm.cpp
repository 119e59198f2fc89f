/*
 * Builds a frameless window of fixed size whose labels, picture and button sit at set places given
 * in twips. All the work is done in the constructor; afterwards the only connected action is the
 * button, which closes the window.
 */
#include "windows/about_frm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "windows/twips.h"

namespace chimora {

namespace {

// The parent owns the label and deletes it.
QLabel* make_label(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    return label;
}

}  // namespace

about_frm::about_frm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("about_frm"));
    setWindowTitle(QStringLiteral("About Chimora"));
    resize(twips_rect(0, 0, 5925, 3030).size());
    setFixedSize(size());
    // Has to follow the resize, since rect() supplies the half size taken off the screen's centre.
    // Without a screen the position is left alone.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }

    Label1 = make_label(this, "Label1", QStringLiteral("Programmed by:"),
                        twips_rect(240, 720, 1215, 255));
    Label2 = make_label(this, "Label2", QStringLiteral("The Chimora team"),
                        twips_rect(480, 1200, 3015, 495));
    QFont script;
    // Tried in this order; the first family installed is used.
    script.setFamilies(
        {QStringLiteral("Script"), QStringLiteral("Z003"), QStringLiteral("URW Chancery L")});
    script.setPointSizeF(21.75);
    script.setBold(true);
    script.setItalic(true);
    Label2->setFont(script);
    Label3 = make_label(this, "Label3", QStringLiteral("Mail ur Feedbacks to:"),
                        twips_rect(240, 2040, 1575, 255));
    Label4 = make_label(this, "Label4", QStringLiteral("feedback@chimora.example.org"),
                        twips_rect(960, 2400, 1815, 255));
    Image1 = make_label(this, "Image1", QString(), twips_rect(3600, 360, 2100, 2205));
    Image1->setPixmap(QPixmap(QStringLiteral(":/chimora/about.jpg")));
    // The picture is not scaled, so it starts at the top left corner and anything beyond the label
    // is cut off.
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips_rect(4080, 2640, 1335, 375));
    // Focus given to the window goes to the button, so the keyboard can close it.
    setFocusProxy(Command1);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace chimora
