/*
 * Draws a radio button whose caption wraps, and tells the layout how tall it gets at a given
 * width. textRect does the measuring for both heightForWidth and paintEvent, so the space asked
 * for and the space painted agree. The indicator's size and spacing come from the current style at
 * each call, so nothing is cached.
 */
#include "WrappingRadioButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {

// Narrowest width the caption is squeezed to before the layout cuts it.
constexpr int kMinimumTextWidth = 120;

} // namespace

WrappingRadioButton::WrappingRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts consult heightForWidth only if the size policy says that height depends on width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrappingRadioButton::indicatorSize() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return {style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this),
            style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this)};
}

int WrappingRadioButton::textIndent() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return indicatorSize().width() + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
}

// Measures the caption in a rectangle far taller than it needs, so only the width limits it. The
// width is kept at 1 or more, even when the button is narrower than the indent.
QRect WrappingRadioButton::textRect(int width) const {
    const int textWidth = std::max(1, width - textIndent());
    const QRect bounds =
        fontMetrics().boundingRect(QRect(0, 0, textWidth, 100000), Qt::AlignLeft | Qt::TextWordWrap, text());
    return {textIndent(), 0, textWidth, bounds.height()};
}

// Asks for the whole caption on one line; the 2 spare pixels keep it from wrapping at exactly its
// own width.
QSize WrappingRadioButton::sizeHint() const {
    const int width = textIndent() + fontMetrics().horizontalAdvance(text()) + 2;
    return {width, heightForWidth(width)};
}

QSize WrappingRadioButton::minimumSizeHint() const {
    const int width = textIndent() + kMinimumTextWidth;
    return {width, std::max(indicatorSize().height(), fontMetrics().height())};
}

int WrappingRadioButton::heightForWidth(int width) const {
    // The 2 pixels are one above and one below the content, matching the shift by 1 in paintEvent.
    // A 13-pixel indicator beside a 32-pixel caption gives 34.
    return std::max(indicatorSize().height(), textRect(width).height()) + 2;
}

void WrappingRadioButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize indicator = indicatorSize();
    // Centred on the first line of the caption.
    const int lineHeight = fontMetrics().height();
    QStyleOptionButton indicatorOption = option;
    // With a line height of 18 and an indicator of 13 the top is 5 / 2 + 1 = 3; an indicator
    // taller than the line starts at 1.
    indicatorOption.rect =
        QRect(QPoint(0, std::max(0, (lineHeight - indicator.height()) / 2) + 1), indicator);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicatorOption);

    const QRect caption = textRect(width()).translated(0, 1);
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, palette(),
                          isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = caption.adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
