#pragma once

#include <QComboBox>

namespace chimora {

// A drop-down list narrower than some of its entries: the chosen entry is drawn cut with an
// ellipsis where it does not fit, and is whole in its tooltip and in the list that opens.
class elided_combo_box : public QComboBox {
    Q_OBJECT
  public:
    explicit elided_combo_box(QWidget* parent = nullptr);

    // The chosen entry as it is drawn in the closed box.
    QString shown_text() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showPopup() override;
};

}  // namespace chimora
