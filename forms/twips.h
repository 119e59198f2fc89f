#pragma once

#include <QRect>

namespace chimora {

// Layouts are given in twips (docs/ARCHITECTURE.md, "Glossary"); at 96 dots per inch 15 twips make
// one pixel.
constexpr int twips(int t) {
    return (t + 7) / 15;
}

constexpr QRect twips_rect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

}  // namespace chimora
