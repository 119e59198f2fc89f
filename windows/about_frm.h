#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace chimora {

// Who made Chimora and where feedback goes.
class about_frm : public QWidget {
    Q_OBJECT
  public:
    explicit about_frm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Image1;
    QPushButton* Command1;
};

}  // namespace chimora
