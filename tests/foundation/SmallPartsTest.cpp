/*
 * Checks a range of small widgets and helpers, mostly built from QML snippets and read back
 * through their properties. Where a widget talks to a service, such as the connection or the
 * sounds, the test provides its own version first and keeps a reference to it, to change its state
 * or read what it received. Time passes only through `RunFrames` and `RunSeconds`, so delays and
 * clips can be checked at chosen moments.
 */
#include "WidgetTesting.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "foundation/ui/neighbours/Connectivity.h"
#include "foundation/ui/neighbours/UiSound.h"
#include "foundation/ui/widgets/AddForceTowards.h"
#include "foundation/ui/widgets/AnimationAudioPlayer.h"
#include "foundation/ui/widgets/ListExtensions.h"
#include "foundation/ui/widgets/LoadingSpinner.h"
#include "foundation/ui/widgets/MultiTextTitle.h"
#include "foundation/ui/widgets/ProgressBar.h"
#include "foundation/ui/widgets/ResourceController.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"
#include "support/Testing.h"

#include <QLineF>

TEST(SmallParts, TheFillBarKeepsSmallFillsVisible)
{
    auto* bar = Make<FillableBar>("FillableBar { width: 300; height: 20 }");
    // A small fill is drawn 32 wide, and this is more than a lower limit: 0.2 of 300 would be 60
    // and still gives 32, while 0.3 gives its true 90. Nothing is drawn for 0, and fills above 1
    // stop at the full width.
    for (const auto& [fraction, width] : {std::pair{0.0, 0.0}, std::pair{0.01, 32.0}, std::pair{0.2, 32.0},
                                          std::pair{0.3, 90.0}, std::pair{1.5, 300.0}}) {
        bar->SetFill(fraction);
        EXPECT_DOUBLE_EQ(bar->width(), width) << fraction;
    }
    // The last fill was 1.5, and the stored share is limited to 1 as well.
    EXPECT_DOUBLE_EQ(bar->FillPercent(), 1);
    bar->SetColor(QColor("#FFB020"));

    auto* plain = Make<FillableBar>("FillableBar { width: 300; useSpecialFilling: false }");
    plain->SetFill(0.1);
    EXPECT_DOUBLE_EQ(plain->width(), 30);
    auto* kit = Make<FillableBar>("FillableBar { useSpecialFilling: false; useImageFill: true; fillSprite: Bar {} }");
    kit->SetFill(0.4);
    // With an image fill the share goes to the sprite's `value` as it is, instead of to the width.
    EXPECT_DOUBLE_EQ(kit->FillSprite()->property("value").toDouble(), 0.4);
    auto* anchored = Make(R"(
        Item {
            width: 400
            FillableBar { useSpecialFilling: false; useAnchorFill: true; anchors.left: parent.left; anchors.right: parent.right; anchors.rightMargin: 100 }
        })");
    auto* edge = FindBelow<FillableBar>(anchored);
    edge->SetFill(0.25);
    // Anchored on both sides, the bar starts 300 wide. A quarter of that, 75, is what its margins
    // take up afterwards, so the item is 325 wide.
    EXPECT_DOUBLE_EQ(edge->width(), 400 - 75);
}

TEST(SmallParts, TheProgressBarFillsAndCounts)
{
    // The undefined anchor releases the bar from filling its parent, so that its own width of 300
    // can count.
    auto* progress = Make<ProgressBar>(R"(
        ProgressBar {
            Rectangle { width: 300; height: 20; FillableBar { anchors.fill: undefined; width: 300 } }
            Label { visible: false }
        })");
    progress->SetProgress(3, 10);
    auto* bar = FindBelow<FillableBar>(progress);
    EXPECT_DOUBLE_EQ(bar->FillPercent(), 0.3);
    EXPECT_DOUBLE_EQ(bar->width(), 90);
    // Children are taken by position, so the label must stay second in the snippet.
    QQuickItem* label = progress->childItems()[1];
    EXPECT_EQ(label->property("text").toString(), "3/10");
    // This form takes the share apart from the counts: the bar shows 0.5 although 7 of 9 would be
    // more.
    progress->SetProgress(0.5, 7, 9);
    EXPECT_EQ(label->property("text").toString(), "7/9");
    EXPECT_DOUBLE_EQ(bar->FillPercent(), 0.5);
}

TEST(SmallParts, TheTitleWritesEveryLabelAndALiteralOutlivesTheLanguage)
{
    auto* title = Make<MultiTextTitle>(R"(
        MultiTextTitle {
            translationsKey: "loading_text"
            Label { id: face }
            Label { id: shadow; visible: false }
        })");
    // Reads the labels afresh at each call, hidden ones included.
    const auto texts = [&] {
        QStringList all;
        for (QQuickItem* label : title->childItems())
            all.append(label->property("text").toString());
        return all;
    };
    EXPECT_EQ(texts(), (QStringList{Translate("loading_text"), Translate("loading_text")}));
    title->SetText("Journey 4");
    Texts::SetLanguage("Deutsch");
    RunFrames();
    EXPECT_EQ(texts(), (QStringList{"Journey 4", "Journey 4"}));
    // Setting a literal text clears the key, so a change of language has nothing left to
    // translate.
    EXPECT_TRUE(title->_translationsKey.isEmpty());
}

TEST(SmallParts, ShowsDoNotNestOnTheSpinner)
{
    auto* spinner = Make<SpinnerCanvasScript>("SpinnerCanvas {}");
    EXPECT_EQ(SpinnerCanvasScript::Instance(), spinner);
    spinner->ShowSpinner();
    spinner->ShowSpinner();
    EXPECT_TRUE(spinner->IsShowing());
    // One hide ends both shows, as they are not counted.
    spinner->HideSpinner();
    EXPECT_FALSE(spinner->IsShowing());
}

TEST(SmallParts, TheLoadingLabelFollowsTheConnection)
{
    class Line : public Connectivity {
    public:
        bool up = true;
        bool HasConnection() const override { return up; }
    };
    auto& line = dynamic_cast<Line&>(Services::Provide<Connectivity>(std::make_shared<Line>()));
    auto* label = Make<LoadingSpinner>("LoadingLabel {}");
    RunFrames();
    QQuickItem* text = label->childItems()[0];
    EXPECT_EQ(text->property("text").toString(), Translate("loading_text"));
    // The state changes before the event is raised, so a listener that asks the service sees the
    // new answer.
    line.up = false;
    line.AppLostConnection.Raise();
    EXPECT_EQ(text->property("text").toString(), Translate("unavailable_offline"));
    line.up = true;
    label->setVisible(false); // not listening while disabled
    line.AppReConnected.Raise();
    // The connection is back, but the hidden label missed the event and keeps its old text.
    EXPECT_EQ(text->property("text").toString(), Translate("unavailable_offline"));
    label->setVisible(true);
    line.AppReConnected.Raise();
    EXPECT_EQ(text->property("text").toString(), Translate("loading_text"));
}

TEST(SmallParts, TemplatesComeFromOneCacheAPath)
{
    ResourceController* resources = ResourceController::Instance();
    ASSERT_TRUE(resources);
    QQmlComponent* first = resources->GetResource<QQmlComponent>("PageDot");
    ASSERT_TRUE(first);
    // The cache belongs to the path, so its counts concern this template alone.
    ObjectCacheBase* cache = resources->CacheOf("PageDot");
    EXPECT_EQ(cache->NumActive(), 1);
    EXPECT_TRUE(cache->IsInActivePool(first));

    cache->ReturnInstance(first);
    EXPECT_EQ(cache->NumActive(), 0);
    EXPECT_TRUE(cache->HasInactive());
    EXPECT_TRUE(cache->IsInInActivePool(first));
    // The same object again, taken from the returned ones and not loaded anew.
    EXPECT_EQ(resources->GetResource<QQmlComponent>("PageDot"), first); // handed back, handed out again
    EXPECT_FALSE(cache->HasInactive());
    EXPECT_EQ(cache->NumActive(), 0); // an object from the returned queue is not counted again

    QObject stranger;
    cache->ReturnInstance(&stranger);
    // An object that the cache did not hand out is not taken in.
    EXPECT_EQ(cache->NumInactive(), 0);
    ObjectCacheBase base;
    EXPECT_EQ(base.GetResource("PageDot"), nullptr);
}

TEST(SmallParts, AddsOnlyWhatTheListLacks)
{
    QStringList source{"a", "b"};
    QStringList range{"b", "c", "c"};
    // The range is first cleared of what the source already holds, and the rest is then appended.
    // Both copies of "c" arrive, since the range is not checked against itself. The caller's range
    // is changed too, as the next line shows.
    EXPECT_EQ(ListExtensions::AddRangeUnique(source, range), (QStringList{"a", "b", "c", "c"}));
    EXPECT_EQ(range, (QStringList{"c", "c"}));
}

TEST(SmallParts, APulledBodyHeadsForItsPointAndThenHoldsStill)
{
    auto* root = Make(R"(
        Item {
            width: 750; height: 1334
            Item { id: counter; x: 600; y: 100; width: 10; height: 10 }
            AddForceTowards { x: 100; y: 1000; width: 10; height: 10; pointTowards: counter; timeToUpdate: 1.5; distanceThreshold: 20 }
        })");
    auto* body = FindBelow<AddForceTowards>(root);
    // The speed is checked as a range and not as one exact figure.
    EXPECT_GE(body->Velocity(), 275);
    EXPECT_LE(body->Velocity(), 325);
    const QPointF target = ScreenCentre(root->childItems()[0]);
    const double before = QLineF(ScreenCentre(body), target).length();
    RunSeconds(1);
    const double after = QLineF(ScreenCentre(body), target).length();
    // The centres start about 1030 apart, 500 across and 900 down, so a gain of 100 shows a clear
    // pull towards the point.
    EXPECT_LT(after, before - 100);
    RunSeconds(0.6);
    // 1.6 seconds have passed in all, just beyond the 1.5 set in `timeToUpdate`.
    EXPECT_TRUE(body->RBody().frozen);
    const QPointF held = ScreenCentre(body);
    RunSeconds(1);
    EXPECT_EQ(ScreenCentre(body), held);
}

TEST(SmallParts, ClipsPlaySoundsAtTheirKeyFrames)
{
    class Heard : public UiSound {
    public:
        QStringList tags;
        void PlaySound(const QString& tag) override { tags.append(tag); }
    };
    auto& heard = dynamic_cast<Heard&>(Services::Provide<UiSound>(std::make_shared<Heard>()));
    auto* node = Make<Node>(R"(
        Node {
            AnimationAudioPlayer { id: audio }
            Clip { name: "Fly"; PauseAnimation { duration: 100 } ScriptAction { script: audio.PlaySound("Whoosh") } }
        })");
    node->PlayClip("Fly");
    // Long enough to pass the key frame at 0.1 seconds. The exact list below also shows that the
    // sound was played once.
    RunSeconds(0.2);
    EXPECT_EQ(heard.tags, QStringList{"Whoosh"});
}
