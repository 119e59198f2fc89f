#include "forms/laid_out_font.h"

#include <QStringList>

namespace chimora {

namespace {

QStringList families(font_face face) {
    switch (face) {
        case font_face::ms_sans_serif:
            return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
        case font_face::times_new_roman:
            return {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")};
        case font_face::palatino:
            // P052 and TeX Gyre Pagella are Palatino's metric clones.
            return {QStringLiteral("Palatino Linotype"), QStringLiteral("P052"),
                    QStringLiteral("TeX Gyre Pagella"), QStringLiteral("Palatino")};
        case font_face::script:
            // Chancery scripts: Z003, under its older name too, and TeX Gyre Chorus.
            return {QStringLiteral("Script"), QStringLiteral("Z003"),
                    QStringLiteral("URW Chancery L"), QStringLiteral("TeX Gyre Chorus")};
    }
    return {};
}

}  // namespace

QFont laid_out_font(font_face face, qreal point_size, bool bold_italic) {
    QFont font;
    font.setFamilies(families(face));
    font.setPointSizeF(point_size);
    font.setBold(bold_italic);
    font.setItalic(bold_italic);
    return font;
}

}  // namespace chimora
