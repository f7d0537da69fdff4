/*
 * Reports two refusals by the server to a spawned controller and checks the update popup that
 * results. A recording desktop replaces the real one, so a tap on the download button leaves its
 * address in a list instead of opening a browser.
 */
#include "drive/Driver.h"
#include "engine/core/Services.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "platform/Desktop.h"
#include "shell/popups/PopupManager.h"
#include "shell/update/ForceUpdateController.h"
#include "support/Testing.h"

namespace {

class RecordingDesktop : public Desktop {
public:
    bool OpenUrl(const QUrl& url) override
    {
        opened.append(url.toString());
        return true;
    }
    void CopyToClipboard(const QString&) override {}
    QStringList opened;
};

} // namespace

TEST(ForceUpdate, EveryRefusalQueuesAPopupThatOnlyLeadsToTheStore)
{
    Stage::Open(QSize(375, 667));
    auto& desktop = Services::Provide<Desktop>(std::make_shared<RecordingDesktop>());
    auto* controller = Spawn<ForceUpdateController>(Stage::At(Layer::Scene));
    controller->OnForceUpgradeReceived();
    controller->OnForceUpgradeReceived();
    RunSeconds(0.5);
    PopupManager& popups = *PopupManager::Instance();
    EXPECT_EQ(popups.CurrentPopupType(), PopupTypes::ForceUpdate);
    // One popup is on screen and one waits: the queue does not count the one being shown.
    EXPECT_EQ(popups.Queue().size(), 1);

    Driver driver;
    driver.Back();
    EXPECT_EQ(popups.Queue().size(), 1); // the back key does nothing
    EXPECT_TRUE(driver.Look().contains("Update the game to keep playing."));
    EXPECT_TRUE(driver.Tap("download"));
    const auto& opened = dynamic_cast<RecordingDesktop&>(desktop).opened;
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith("market://details?id=")) << opened[0];
    // Opening the store does not close the popup, so the player cannot return to the game past it.
    EXPECT_EQ(popups.CurrentPopupType(), PopupTypes::ForceUpdate);
}
