/*
 * Checks that the two button widgets break a long caption over several lines. The radio button is
 * tested through the heights it reports for given widths and through a click low in its wrapped
 * text, the push button by painting it and counting the separate bands of dark rows.
 */
#include "settings/WrappingPushButton.h"
#include "settings/WrappingRadioButton.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kSentence =
    QStringLiteral("運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす"
                   "（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）");

// Rows of the image holding a pixel darker than the button face, i.e. text.
std::vector<int> inkedRows(const QImage& image, const QRect& area) {
    std::vector<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80) {
                rows.push_back(y);
                break;
            }
    return rows;
}

TEST(WrappingRadioButtonTest, WrapsItsCaptionToTheWidthItIsGiven) {
    WrappingRadioButton button(kSentence);
    EXPECT_EQ(button.text(), kSentence);
    EXPECT_TRUE(button.hasHeightForWidth());
    // At its preferred width the caption needs one line, which gives the height the narrower
    // widths are measured against.
    const int oneLine = button.heightForWidth(button.sizeHint().width());
    EXPECT_GT(button.heightForWidth(300), oneLine);
    EXPECT_GT(button.heightForWidth(150), button.heightForWidth(300));
    EXPECT_EQ(button.sizeHint().height(), oneLine);
}

TEST(WrappingRadioButtonTest, ItsWrappedLinesAreClickable) {
    QWidget window;
    auto* button = new WrappingRadioButton(kSentence, &window);
    auto* other = new QRadioButton(QStringLiteral("他"), &window);
    other->setChecked(true);
    button->resize(300, button->heightForWidth(300));
    window.show();
    // The point lies near the lower right corner, beyond what a single line of caption would
    // cover.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 10, button->height() - 4));
    EXPECT_TRUE(button->isChecked());
    EXPECT_FALSE(other->isChecked());
}

TEST(WrappingPushButtonTest, ANarrowButtonShowsItsCaptionOnTwoLines) {
    WrappingPushButton button(QStringLiteral("運賃データと　放送用データ"));
    button.setStyleSheet(QString()); // the platform's own face
    button.resize(83, 56);
    const QImage image = button.grab().toImage();
    // Leaves out 4 pixels on each side of the 83 by 56 button, so its border is not taken for
    // text.
    const std::vector<int> rows = inkedRows(image, QRect(4, 4, 75, 48));
    ASSERT_FALSE(rows.empty());
    // Two blocks of text rows with a gap between them, around the middle.
    int blocks = 1;
    // A jump of more than one row starts a new block: rows 10, 11, 12, 30, 31 would count as two.
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i] > rows[i - 1] + 1)
            ++blocks;
    EXPECT_EQ(blocks, 2);
    EXPECT_LT(rows.front(), 28);
    EXPECT_GT(rows.back(), 28);
}

} // namespace
