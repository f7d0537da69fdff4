#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "drive/Driver.h"
#include "economy/money/MoneyManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Services.h"
#include "engine/scene/Stage.h"
#include "scenarios/TwoPlayers.h"
#include "server/EmbeddedServer.h"
#include "social/avatar/ProfileAvatarData.h"
#include "social/friends/FriendsListController.h"
#include "social/profile/ProfileAvatarNamePicker.h"
#include "social/upload/ImageUploader.h"
#include "social/upload/PhotoDevice.h"
#include "support/Taps.h"

#include <QImage>
#include <QQuickWindow>

// A player changes name and picture through the profile menu, on one server with another player, who sees both.

namespace {

CorePlayerData& Me()
{
    return *Corvane::Instance()->Get<UserMethods>()->CorePlayerData().GetOrCreateNew();
}

int Gems()
{
    return MoneyManager::Instance()->DiamondWalletData()->GetAmount();
}

bool PickerShown()
{
    return PopupManager::Instance()->CurrentPopupType() == PopupTypes::ProfileAvatarNamePicker;
}

/// Opens the profile menu and one of its entries.
void OpenFromProfileMenu(Driver& driver, const QString& entry)
{
    ASSERT_TRUE(driver.Tap("profilePicture"));
    RunSeconds(0.5);
    ASSERT_TRUE(driver.Tap(entry));
    ASSERT_TRUE(RunUntil(PickerShown, 10));
    RunSeconds(2);
}

/// Types a name on the picker's own panel and uses it.
void TypeName(Driver& driver, const QString& name)
{
    ASSERT_TRUE(driver.Tap("nameFieldBlocker"));
    RunSeconds(0.5);
    // The tap gives the name's input the keyboard; it may hold the old name.
    QQuickItem* input = Stage::Window()->activeFocusItem();
    ASSERT_NE(input, nullptr);
    input->setProperty("text", QString());
    driver.Type(name);
    RunFrames(2);
    ASSERT_TRUE(driver.Tap("useTypedName"));
}

/// Hands the picture to the gallery and picks it on the picker's avatar page.
void PickPhoto(Driver& driver, const QString& path)
{
    auto* gallery = dynamic_cast<DesktopPhotoDevice*>(Services::Find<PhotoDevice>());
    ASSERT_NE(gallery, nullptr);
    gallery->Offer(path);
    ASSERT_TRUE(driver.Tap("choosePhoto"));
    RunSeconds(3);
}

} // namespace

TEST(Profile, ANewNameAndPictureLastAndShowToAnotherPlayerAndTheFirstRenamePaysOnce)
{
    EmbeddedServer server(TemporaryFolder());
    const QString config = server.ClientConfigPath();
    const QString notes = TemporaryFolder();
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPlayerPhase("ProfilePhase.Change", profile, config, notes), 0);
    ASSERT_EQ(RunPlayerPhase("ProfilePhase.Restart", profile, config, notes), 0);
    ASSERT_EQ(RunPlayerPhase("ProfilePhase.Seen", TemporaryFolder(), config, notes), 0);
}

TEST(ProfilePhase, Change)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of Profile";
    ASSERT_TRUE(StartPlayable());
    Driver driver;
    const int before = Gems();

    // The first rename leaves the guest name behind and pays the served reward once it is claimed.
    OpenFromProfileMenu(driver, "editName");
    TypeName(driver, "Quillon");
    ASSERT_TRUE(RunUntil([&] { return driver.Find("claimReward") != nullptr; }, 10));
    RunSeconds(1);
    Shot(driver, "profile-finalize");
    ASSERT_TRUE(driver.Tap("claimReward"));
    ASSERT_TRUE(RunUntil([&] { return Gems() == before + 50; }, 10)) << Gems() << " after " << before;
    RunSeconds(1);
    DismissPopups();
    EXPECT_EQ(Me()._usernameForTag, "Quillon");

    // A wide photo becomes the picture, cut to its centre square; a file that is no picture changes nothing.
    const QString wide = TemporaryFolder() + "/wide.png";
    QImage image(600, 200, QImage::Format_RGBA8888);
    image.fill(Qt::red);
    for (int y = 0; y < 200; ++y)
        for (int x = 200; x < 400; ++x)
            image.setPixelColor(x, y, Qt::blue);
    ASSERT_TRUE(image.save(wide));
    const QString corrupt = TemporaryFolder() + "/corrupt.png";
    ASSERT_TRUE(Files::Write(corrupt, "not a picture at all"));

    const QString premade = Me()._applicationAvatarUrl; // the guest's premade avatar, sent at the first start
    OpenFromProfileMenu(driver, "editAvatar");
    PickPhoto(driver, corrupt);
    EXPECT_EQ(Me()._applicationAvatarUrl, premade) << "the corrupt file went nowhere";
    DismissPopups();
    OpenFromProfileMenu(driver, "editAvatar");
    PickPhoto(driver, wide);
    ASSERT_TRUE(RunUntil([] { return !ImageUploader::Instance()->WaitingForUpload(); }, 20));
    RunSeconds(1);
    Shot(driver, "profile-photo-picked");
    ASSERT_TRUE(driver.Tap("useAvatar"));
    RunSeconds(2);
    DismissPopups();
    Shot(driver, "profile-picture");
    WriteNote("profile", QStringList{QString::number(Me()._userId), Me()._usernameForTag, Me()._usernameDigitTag,
                                     premade, QString::number(Gems())}
                             .join('\n'));
}

TEST(ProfilePhase, Restart)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of Profile";
    ASSERT_TRUE(StartPlayable());
    const QStringList changed = ReadNote("profile");
    EXPECT_EQ(Me()._usernameForTag, changed.value(1));
    EXPECT_FALSE(Me()._applicationAvatarUrl.isEmpty());
    EXPECT_NE(Me()._applicationAvatarUrl, changed.value(3)) << "the photo took the premade avatar's place";
    const int before = Gems();
    EXPECT_EQ(before, changed.value(4).toInt());

    // A second rename pays nothing and asks nothing more.
    Driver driver;
    OpenFromProfileMenu(driver, "editName");
    TypeName(driver, "Quillona");
    ASSERT_TRUE(RunUntil([] { return !PickerShown(); }, 10));
    RunSeconds(2);
    EXPECT_EQ(Me()._usernameForTag, "Quillona");
    EXPECT_EQ(Gems(), before);

    // A premade avatar chosen in a run that has taken no photo becomes the picture in place of the photo.
    const QString photo = Me()._applicationAvatarUrl;
    OpenFromProfileMenu(driver, "editAvatar");
    auto* picker = qobject_cast<ProfileAvatarNamePickerPopup*>(PopupManager::Instance()->CurrentPopup().popup.data());
    ASSERT_NE(picker, nullptr);
    for (AvatarPickerBanner* banner : picker->Banners())
        if (banner != picker->CustomBanner()) {
            BannerData chosen;
            chosen.Banner = banner;
            picker->AvatarBannerSelected(chosen);
            break;
        }
    ASSERT_NE(picker->SelectedBanner(), nullptr);
    ASSERT_NE(picker->SelectedBanner(), picker->CustomBanner());
    ASSERT_TRUE(driver.Tap("useAvatar"));
    ASSERT_TRUE(RunUntil([&] { return Me()._applicationAvatarUrl != photo; }, 20)) << "the premade avatar went nowhere";
    DismissPopups();

    QStringList renamed = changed;
    renamed[1] = Me()._usernameForTag;
    renamed[2] = Me()._usernameDigitTag;
    renamed[3] = Me()._applicationAvatarUrl;
    WriteNote("profile", renamed.join('\n'));
}

TEST(ProfilePhase, Seen)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of Profile";
    ASSERT_TRUE(StartPlayable());
    const QStringList other = ReadNote("profile");
    auto* friends = Global::FriendsListController::Instance();
    std::optional<CorePlayerData> found;
    friends->SearchFriend(other.value(1), other.value(2), [&](const CorePlayerData* player) {
        if (player)
            found = *player;
    });
    ASSERT_TRUE(RunUntil([&] { return found.has_value(); }, 20)) << "nobody by the new name";
    EXPECT_EQ(found->_userId, other.value(0).toLongLong());
    EXPECT_EQ(found->_usernameForTag, "Quillona");
    EXPECT_EQ(found->_applicationAvatarUrl, other.value(3));
}

TEST(Profile, TheNamePickerOfAPlayerWithoutAPictureKeepsTheFirstAvatarWhenAPictureReportsIn)
{
    ASSERT_TRUE(StartAtHome());
    Me()._applicationAvatarUrl.clear();
    ShowProfileAvatarNamePicker(int(ProfileAvatarNameInitType::Name), {}, {}, true, false, false);
    ASSERT_TRUE(RunUntil(PickerShown, 10));
    RunSeconds(1);
    auto* picker = qobject_cast<ProfileAvatarNamePickerPopup*>(PopupManager::Instance()->CurrentPopup().popup.data());
    ASSERT_NE(picker, nullptr);
    // A picture that reports in while none is cached and no banner is selected.
    picker->LocalProfilePicDownloaded(nullptr);
    RunFrames(2);
    const auto selected = picker->property("selectedAvatarImage").value<QQuickItem*>();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->property("source").toString(),
              Economy::RewardUtil::AvatarDataTable()->AvatarData.first().AvatarSprite);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::ProfileAvatarNamePicker);
}
