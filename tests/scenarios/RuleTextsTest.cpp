#include "drive/Driver.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "match/session/MatchController.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "scenarios/ScreenTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlListReference>

// The texts that explain the rules say them as the mode on screen plays them: the bonus asks for a full-length word
// in every row, and the daily challenge, which has a hint for a swap and no bonus squares, is told of neither.

namespace {

/// Each tip of the list that the intro's panel takes its tip from, as it reads on the screen; empty when the intro
/// did not come. `list` is "regularTips" or "dailyChallengeTips".
QStringList IntroTips(const char* list)
{
    QQuickItem* tips = nullptr;
    if (!RunUntil([&tips] { return (tips = FindNamed(Stage::Root(), "introTips")) && tips->isVisible(); }, 30))
        return {};
    QQuickItem* quick = FindNamed(tips, "quickTips");
    if (!quick)
        return {};
    QStringList shown;
    const QQmlListReference each(quick, list);
    for (qsizetype index = 0; index < each.count(); ++index)
        if (const QObject* tip = each.at(index))
            shown.append(tip->property("text").toString());
    return shown;
}

} // namespace

TEST(RuleTexts, TheBonusExplainerAndTipAskForAFullLengthWordInEveryRow)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;

    // The bonus explainer, as a new player meets it.
    PopupManager::Instance()->ShowHintLettaroPopup();
    RunSeconds(1.5);
    const QString explainer = TextsShown(driver).join("\n");
    EXPECT_TRUE(explainer.contains("as long as the row")) << explainer.toStdString();
    DismissPopups();

    // A standard match's tips: the bonus tip asks for full rows, and swaps are spoken of.
    const auto data = UserStateUtil::Data();
    data->CurrentLevel = std::max(data->CurrentLevel, 3);
    MatchController::Instance()->StartDefaultOfflineBotMatch(StartLocation::HomeScreen, StartState::Random);
    const QStringList standard = IntroTips("regularTips");
    ASSERT_FALSE(standard.isEmpty()) << driver.Look().toStdString();
    const QString bonus = standard.filter("Lettaro bonus").join("\n");
    EXPECT_TRUE(bonus.contains("as long as the row")) << standard.join("\n").toStdString();
    EXPECT_FALSE(standard.filter("Swap").isEmpty()) << standard.join("\n").toStdString();
}

TEST(RuleTexts, TheDailyChallengeTipsSpeakOfNoSwapAndNoSquares)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    const auto data = UserStateUtil::Data();
    data->CurrentLevel = std::max(data->CurrentLevel, DailyChallengeController::Instance()->UnlockLevel());
    MatchController::Instance()->StartDailyChallenge(StartLocation::HomeScreen);
    const QStringList daily = IntroTips("dailyChallengeTips");
    ASSERT_FALSE(daily.isEmpty()) << driver.Look().toStdString();
    for (const QString& tip : daily) {
        EXPECT_FALSE(tip.contains("swap", Qt::CaseInsensitive)) << tip.toStdString();
        EXPECT_FALSE(tip.contains("square", Qt::CaseInsensitive)) << tip.toStdString();
    }
    EXPECT_FALSE(daily.filter("exactly its length").isEmpty()) << daily.join("\n").toStdString();
}

// The intro card drops in over the loading screen's tip and holds in the middle, clear of it: at no frame of its
// drop does it cover the tip, at the size the players saw it at.
TEST(RuleTexts, TheDailyChallengesIntroCardLeavesItsTipInSight)
{
    ASSERT_TRUE(StartAtHome());
    const auto data = UserStateUtil::Data();
    data->CurrentLevel = std::max(data->CurrentLevel, DailyChallengeController::Instance()->UnlockLevel());
    MatchController::Instance()->StartDailyChallenge(StartLocation::HomeScreen);
    const auto shown = [](const QQuickItem* item) { return item && item->isVisible() && item->opacity() > 0.01; };
    int together = 0;
    QString covered;
    for (int frame = 0; frame < 10 * 60 && covered.isEmpty(); ++frame) {
        RunFrames(1);
        const QQuickItem* card = FindNamed(Stage::Root(), "introCard");
        const QQuickItem* tips = FindNamed(Stage::Root(), "introTips");
        if (!shown(card) || !shown(tips))
            continue;
        ++together;
        const QRectF cardRect = ScreenRect(card), tipsRect = ScreenRect(tips);
        if (cardRect.bottom() > tipsRect.top() + 1 && cardRect.top() < tipsRect.bottom())
            covered = Format("frame {0}: the card reaches {1}, the tip starts at {2}", frame, cardRect.bottom(),
                             tipsRect.top());
    }
    EXPECT_GT(together, 0) << "the card never showed over the loading screen";
    EXPECT_EQ(covered, "");
}
