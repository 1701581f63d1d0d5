/*
 * Paints the button in two passes, first the style's button without its caption, then the caption
 * on top with word wrap.
 */
#include "WrappingPushButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// Pixels taken off the left and right only: a contents area 77 wide leaves 71 for the caption.
constexpr int kInset = 3;

} // namespace

WrappingPushButton::WrappingPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void WrappingPushButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // With the text left in, the style would draw its own one-line caption beneath the wrapped
    // one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    // A little air between the caption and the bevel.
    const QRect contents =
        style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(kInset, 0, -kInset, 0);
    style()->drawItemText(&painter, contents, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(),
                          caption, QPalette::ButtonText);
}
