#include "LeftHighScrollBar.h"

#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace {

// The bar's arrows and page areas, each paired with the one at the other end.
QStyle::SubControl mirrored(QStyle::SubControl control) {
    switch (control) {
    case QStyle::SC_ScrollBarAddLine:
        return QStyle::SC_ScrollBarSubLine;
    case QStyle::SC_ScrollBarSubLine:
        return QStyle::SC_ScrollBarAddLine;
    case QStyle::SC_ScrollBarAddPage:
        return QStyle::SC_ScrollBarSubPage;
    case QStyle::SC_ScrollBarSubPage:
        return QStyle::SC_ScrollBarAddPage;
    default:
        return control;
    }
}

QStyle::SubControls mirrored(QStyle::SubControls controls) {
    QStyle::SubControls out = controls & ~(QStyle::SC_ScrollBarAddLine | QStyle::SC_ScrollBarSubLine |
                                           QStyle::SC_ScrollBarAddPage | QStyle::SC_ScrollBarSubPage);
    for (QStyle::SubControl c : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine,
                                 QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage})
        if (controls & c)
            out |= mirrored(c);
    return out;
}

// The scroll bar asks its style which part a press hit and acts on that part: answering with the
// part at the other end turns the action round, while the bar still draws the part that was hit.
class MirroredScrollBarStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& position, const QWidget* widget) const override {
        const SubControl hit = QProxyStyle::hitTestComplexControl(control, option, position, widget);
        return control == CC_ScrollBar ? mirrored(hit) : hit;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !slider) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The part pressed or under the mouse is drawn where it was hit.
        QStyleOptionSlider shown = *slider;
        shown.activeSubControls = mirrored(slider->activeSubControls);
        QProxyStyle::drawComplexControl(control, &shown, painter, widget);
    }
};

} // namespace

LeftHighScrollBar::LeftHighScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setInvertedAppearance(true);
    setInvertedControls(true);
    auto* style = new MirroredScrollBarStyle;
    style->setParent(this);
    setStyle(style);
}
