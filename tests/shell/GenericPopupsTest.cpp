/*
 * Shows the general purpose popups through the popup manager and answers them as a player would,
 * by tapping named controls or pressing back. Most steps let half a second pass after a popup is
 * shown, so that it is in place before the driver looks or taps. What closes a popup differs by
 * kind: its own button, the caller's action, the last page or nothing at all.
 */
#include "drive/Driver.h"
#include "engine/scene/Stage.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/generic/PaginatedSlidesPopup.h"
#include "shell/popups/generic/WhatsNewPopup.h"
#include "support/Testing.h"

TEST(GenericPopups, AMessageClosesByItsButtonAndAQuestionOnlyByItsAnswers)
{
    Stage::Open(QSize(375, 667));
    PopupManager& popups = *PopupManager::Instance();
    Driver driver;
    popups.ShowGenericPopup("Your <b>word</b> was sent.", "Well played", false);
    // Asked for while the message is still up, so it waits in the queue and appears once the
    // message is closed. The confirm action has to dismiss the popup itself, as the answers do not
    // close it on their own.
    popups.ShowGenericYesNoPopup("Leave this match?", "Leave", "Stay", [&] { popups.DismissPopup(); }, nullptr, true);
    RunSeconds(0.5);
    QString screen = driver.Look();
    EXPECT_TRUE(screen.contains("Your <b>word</b> was sent.")) << screen; // text from others stays plain
    EXPECT_TRUE(screen.contains("Well played")) << screen;
    EXPECT_TRUE(screen.contains(R"("popup":"GenericMessage")")) << screen;
    // Pictures are taken only when the environment names a folder for them; the checks do not
    // depend on it.
    const QString shots = qEnvironmentVariable("LETTARO_SHOTS");
    if (!shots.isEmpty())
        driver.Shot(shots + "/generic-message.png");

    EXPECT_TRUE(driver.Tap("continue"));
    RunSeconds(0.5);
    EXPECT_EQ(popups.CurrentPopupType(), PopupTypes::GenericYesNo);
    if (!shots.isEmpty())
        driver.Shot(shots + "/generic-yesno.png");
    EXPECT_TRUE(driver.Tap("deny")); // no action: it stays
    driver.Back();                   // the back key answers no: still there
    EXPECT_EQ(popups.CurrentPopupType(), PopupTypes::GenericYesNo);
    EXPECT_TRUE(driver.Tap("confirm"));
    EXPECT_FALSE(popups.HasPopup());

    int denied = 0;
    popups.ShowGenericYesNoPopup(
        "Quit the game?", "Quit", "Stay", nullptr,
        [&] {
            ++denied;
            popups.DismissPopup();
        },
        false);
    RunSeconds(0.5);
    // Here the deny action is the one that dismisses. The count of 1 shows that back runs it once,
    // where the null action before left the popup standing.
    driver.Back(); // the same as the deny button
    EXPECT_EQ(denied, 1);
    EXPECT_FALSE(popups.HasPopup());

    popups.ShowUnDismissablePopup("This account is closed.", true);
    RunSeconds(0.5);
    // Back has no effect on this kind, and it has no answer that would close it.
    driver.Back();
    EXPECT_EQ(popups.CurrentPopupType(), PopupTypes::UnDissmissableMessage);
    EXPECT_TRUE(driver.Look().contains("Oops!"));
    EXPECT_TRUE(driver.IsSound());
}

TEST(GenericPopups, APagedPopupTurnsItsPagesAndFinishesOnTheLast)
{
    Stage::Open(QSize(375, 667));
    PopupManager& popups = *PopupManager::Instance();
    Driver driver;
    for (const PopupTypes kind : {PopupTypes::HintMakeWords, PopupTypes::HintSubmitWords, PopupTypes::HintMakeSwaps,
                                  PopupTypes::HintFindFriend, PopupTypes::AboutTilesPopup}) {
        PopUp* shown = nullptr;
        ASSERT_TRUE(popups.ShowPopup(kind, shown)) << EnumName(kind); // every template loads
        // Dismissed at once, so that the next kind is not left waiting behind this one.
        popups.DismissPopup();
    }
    popups.ShowHintMakeWordsPopup();
    RunSeconds(0.5);
    // The cast gives null if another kind of popup is current, so the assertion has to come before
    // the slide index is read.
    auto* paged = qobject_cast<PaginatedSlidesPopup*>(popups.CurrentPopup().popup.data());
    ASSERT_NE(paged, nullptr);
    EXPECT_EQ(driver.Find("previous"), nullptr); // never on the first page
    EXPECT_TRUE(driver.Look().contains("Tap tiles to build a word"));
    EXPECT_TRUE(driver.Tap("next"));
    EXPECT_EQ(paged->CurrentSlide(), 1);
    EXPECT_TRUE(driver.Tap("previous"));
    EXPECT_EQ(paged->CurrentSlide(), 0);
    // From page 0 two taps reach page 2, the last, where the same button reads "Got it!". A third
    // tap there closes the popup instead of turning the page.
    EXPECT_TRUE(driver.Tap("next"));
    EXPECT_TRUE(driver.Tap("next"));
    const QString shots = qEnvironmentVariable("LETTARO_SHOTS");
    if (!shots.isEmpty())
        driver.Shot(shots + "/paged.png");
    EXPECT_TRUE(driver.Look().contains("Got it!"));
    EXPECT_TRUE(driver.Tap("next"));
    EXPECT_FALSE(popups.HasPopup());
    EXPECT_TRUE(driver.IsSound());
}

TEST(GenericPopups, WhatsNewWaitsForTheFirstChapterUnlessForced)
{
    Stage::Open(QSize(375, 667));
    PopupManager& popups = *PopupManager::Instance();
    popups.ShowWhatsNewPopup(false);
    // The request is dropped, not queued, so the forced one below is the only popup to appear.
    EXPECT_FALSE(popups.HasPopup()); // a new player has not finished the first chapter's tutorial

    popups.ShowWhatsNewPopup(true);
    RunSeconds(0.5);
    EXPECT_EQ(popups.CurrentPopupType(), PopupTypes::WhatsNewPopup);
    Driver driver;
    EXPECT_TRUE(driver.Look().contains("Welcome to Lettaro!"));
    EXPECT_TRUE(driver.Tap("continue"));
    EXPECT_FALSE(popups.HasPopup());
    EXPECT_TRUE(driver.IsSound());
}

TEST(GenericPopups, NoOpponentForAClassicGameSaysSoAndCloses)
{
    Stage::Open(QSize(750, 1334));
    PopupManager& popups = *PopupManager::Instance();
    Driver driver;
    popups.ShowNoAsyncOpponentPopup();
    RunSeconds(0.5);
    EXPECT_EQ(popups.CurrentPopupType(), PopupTypes::NoAsyncOpponent);
    EXPECT_TRUE(driver.Look().contains("No opponent yet"));
    const QString shots = qEnvironmentVariable("LETTARO_SHOTS");
    if (!shots.isEmpty())
        driver.Shot(shots + "/no-async-opponent.png");
    // The caller passes no action for this popup, so its button has to close it by itself.
    EXPECT_TRUE(driver.Tap("continue"));
    RunSeconds(0.5);
    EXPECT_FALSE(popups.HasPopup());
}
