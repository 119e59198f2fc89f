#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class QShowEvent;

namespace chimora {

// Who made Chimora and where feedback goes, beside the program's picture. Control names
// (Label1 to Label4, Image1, Command1) are the first version's: docs/ARCHITECTURE.md, "Glossary".
class about_frm : public QFrame {
    Q_OBJECT
  public:
    explicit about_frm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Image1;
    QPushButton* Command1;

  protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace chimora
