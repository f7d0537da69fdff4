#include "social/account/LinkDevice.h"
#include "support/Testing.h"

#include <QElapsedTimer>

TEST(AccountLinking, CodesReadInGroupsWhetherShownOrTyped)
{
    EXPECT_EQ(LinkDeviceCodeDisplay::FormatCode("abcdefghi"), "ABC DEF GHI");
    EXPECT_EQ(LinkDeviceCodeDisplay::FormatCode("abcdefgh"), "ABCD EFGH");
    EXPECT_EQ(LinkDeviceCodeDisplay::FormatCode("abcde"), "ABCDE");

    const struct {
        QString typed;
        QString shown;
    } cases[] = {
        {"abcdefghi", "ABC DEF GHI"},
        {"abc def ghi", "ABC DEF GHI"},
        {"ABCDEFGHIJK", "ABC DEF GHI"},
        {"abcdefgh", "ABC DEF GH"},
        {"abc", "ABC"},
        {"abcd", "ABC D"},
        {"a b c d e f g", "ABC DEF G"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkDeviceCodeInput::GroupCode(c.typed), c.shown) << c.typed.toStdString();
}

TEST(AccountLinking, TheAddressPatternAcceptsTheNarrowShapeOnly)
{
    const struct {
        const char* address;
        bool valid;
    } cases[] = {
        {"a@bc.de", true},
        {"first.last@mail.example.com", true},
        {"ab@10.0.0.255", true},
        {"no-at-sign.example.com", false},
        {"a@b.de", false},       // a one-letter domain label
        {"a@mail.abcde", false}, // a five-letter top-level label
        {"a@10.0.0.256", false}, // an address part above 255
        {"a@1mail.com", false},  // a label starts with a letter
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkDeviceEmail::IsValidEmail(c.address), c.valid) << c.address;
}

TEST(AccountLinking, ALongAddressThatFailsIsRejectedAtOnce)
{
    // Many domain labels and no valid ending: the check runs on every keystroke, so it must not take time that
    // grows with the number of labels.
    QString address = "a@";
    for (int i = 0; i < 40; ++i)
        address += "label" + QString::number(i) + ".";
    address += "x";
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(LinkDeviceEmail::IsValidEmail(address));
    EXPECT_LT(timer.elapsed(), 500);
}
