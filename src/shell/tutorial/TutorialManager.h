#pragma once

#include "engine/scene/Singleton.h"
#include "shell/popups/PopupTypes.h"
#include "shell/popups/generic/WhatsNewSettings.h"
#include "shell/tutorial/TutorialConditions.h"

#include <functional>
#include <memory>

class MvPrivateUserStateData;
class NpcGuideManager;
class ScreenBlockerManager;
struct HandyHintSettings;
enum class NpcPosition;

/// Runs the scripted tutorials and the handy hints. A step puts the guide, the dim, a highlight and blockers up,
/// names what it waits for, and polls each frame until the player has done it. Screens everywhere report what the
/// player just did through AddOrModifyCurrentStepConditions; neither side knows the other beyond those ids. There
/// is one for the whole run: it starts the first tutorial game's guidance when the match scene comes up.
class TutorialManager : public Singleton<TutorialManager> {
    Q_OBJECT

public:
    using Data = std::shared_ptr<MvPrivateUserStateData>;
    using HintShown = std::function<void(bool)>;

    TutorialManager();
    static TutorialManager* getInstance() { return Instance(); }
    /// Without making one: what screens ask while they decide about the back key or a swipe.
    static bool IsTutorialRunning();
    static bool IsGuidanceRunning();

    // What the screens read.
    bool TutorialRunning() const { return _tutorialRunning; }
    int TutorialStep() const { return _currentTotalTutorialFunnelStepValue; }
    bool IsHandyHintRunning() const { return !_currentHandyHintRunning.isEmpty(); }
    const QString& CurrentHandyHintRunning() const { return _currentHandyHintRunning; }
    const QString& PendingHintBehindPopup() const { return _pendingHintBehindPopup; }
    ::WhatsNewSettings WhatsNewSettings() const;
    bool LastMatchWon() const { return _lastMatchWon; }
    void SetLastMatchWon(bool won) { _lastMatchWon = won; }
    const QString& FunnelSection() const { return _currentTutorialFunnelSectionName; }
    const QString& FunnelStep() const { return _currentTutorialFunnelStepName; }
    int FunnelStepValue() const { return _currentTutorialFunnelStepValue; }
    const TutorialConditions& CurrentStepConditions() const { return _currentStepConditions; }
    const TutorialConditions& CurrentRequirements() const { return _currentRequirements; }
    bool GuideHandRunning() const { return _guideHandSequence.IsRunning(); }

    /// The only way screens report: records the condition and stops a running guide-hand demonstration.
    void AddOrModifyCurrentStepConditions(const QString& id, const TutorialConditions::Meta& meta = std::nullopt);
    void InputStopGuideHand();
    void LogTutorialStep();

    // The game tutorials.
    void StartGameTutorial();
    void StartSecondGameTutorial();
    void ClickSkipTutorial();
    void FinishFirstGameTutorial();
    // The tutorials that follow it.
    void StartCurrencyTutorial();
    void StartFirstChapterTutorial();
    void FinishCurrencyTutorial();
    void FinishFirstChapterTutorial();
    /// Built for a menu-match tutorial that nothing starts.
    Routine MenuMatchTutorialSequence();

    // The handy hints.
    void UpdateHandyHint(const QString& hintName, int modifier, bool modifierSetsValueDirectly, bool checkShow,
                         const Data& data, const HintShown& hintShownCallback = {});
    void CheckShowHandyHint(const QString& hintName, const Data& data, const HintShown& hintShownCallback = {});
    bool HandyHintCompleted(const QString& hintName, const MvPrivateUserStateData& data) const;
    bool HandyHintEnabled(const QString& hintName, const MvPrivateUserStateData& data) const;
    bool CheckHintValid(const QString& hintName, const MvPrivateUserStateData& data) const;
    bool HintCompletionDependencyCheckPassed(const HandyHintSettings& settings,
                                             const MvPrivateUserStateData& data) const;
    void DisplayHint(const QString& hintName);
    void SetFastForwardCurrentHint();

    // The handlers.
    void OnPopupDismissed(PopupTypes popupType);
    void OnLastPopupDismissed(PopupTypes popupType);
    void OnPopupDisplayed(PopupTypes popupType);
    void OnSceneChanged(const QString& current, const QString& next);

    /// Idle time before a guide-hand demonstration starts in the steps that offer one.
    double TimeToGuideHand = 4;

    Event<> OnTutorialCompleted;
    Event<> OnHintDisplayed;
    Event<> OnHintDismissed;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    bool WantsBackKey() const override;
    void OnBackKey() override;

private:
    // The shared step machinery.
    void ClearBoth();
    void Require(const QString& id, const TutorialConditions::Meta& meta = std::nullopt);
    bool Met() const { return _currentStepConditions.CheckAgainstConditions(_currentRequirements); }
    /// Waits until the requirements are met, testing once now and then each frame.
    Wait WhenMet();
    /// The same, also ending when the running hint is fast-forwarded.
    Wait WhenMetOrFastForward();
    void StartIdleTimer(double seconds, Routine (TutorialManager::*demonstration)());
    void StepSucceeded();
    void SetFunnelStep(const QString& step, int value, int total);
    void LogStep(const QString& step, int value, int total);
    void ResetFunnel();
    void Chat(NpcPosition position, const QString& key, bool tap, const QString& argument = {});
    void Reshow(const QString& key, bool tap, const QString& argument = {});
    void HideChat();
    void TakeGuidanceDown();
    ScreenBlockerManager* Blockers() const;
    NpcGuideManager* Guide() const;
    void GrantTutorialGems(const Data& data);

    // The routines.
    Routine GameTutorialSequence();
    Routine CurrencyTutorialSequence();
    Routine FirstChapterTutorialSequence();
    Routine GuideHandMakeSmilesSequence();
    Routine GuideHandScoreSixSequence();
    Routine GuideHandScoreSevenSequence();
    Routine GuideHandSwapSequence();
    Routine GuideHandBackSequence();
    Routine GuideHandButtonSequence(QString tag);

    // The hint routines.
    const HandyHintSettings* HintSettings(const QString& hintName) const;
    /// The settings of a valid hint that is switched on and whose dependencies are done; null, with a warning, when
    /// it is not.
    const HandyHintSettings* UsableHintSettings(const QString& hintName, const MvPrivateUserStateData& data) const;
    void CancelHint();
    void EndHint();
    /// Makes `requirement` the hint step's only condition and waits for it (or the hint's fast-forward). With a
    /// `target` that the step leaves open, a tap beside it, or the target leaving the screen, cuts the hint short.
    Wait HintStep(const QString& requirement, const QString& target = {});
    /// The last step ended by a tap beside its target or by its target leaving the screen.
    bool HintCutShort() const { return _hintCutShort; }
    /// Takes the guidance down and ends the hint.
    void EndHintCleanly(ScreenBlockerManager* blockers);
    /// Takes the hint's dim, highlight and blocker down and clears both condition sets.
    void ClearHintScreen(ScreenBlockerManager* blockers);
    /// Dims the screen, points the arrow at `target` and highlights it, and leaves only `target` open to taps.
    Routine PointAtSequence(QString text, QString target, bool upper, double offset, double highlightWidth,
                            double highlightHeight);
    Routine PopupHintSequence();
    Routine PointerHintSequence(QString text, QString target, bool upper, double offset, double highlightWidth,
                                double highlightHeight, QString requirement);
    Routine ChatHintSequence(QString key, QString highlight, double highlightWidth, double highlightHeight);
    Routine HandyHintSequence_FullSwaps();
    Routine HandyHintSequence_MoreGames();
    Routine HandyHintSequence_ClaimRewards();
    Routine HandyHintSequence_EventRewards();
    Routine HandyHintSequence_ShopGems();
    Routine HandyHintSequence_UnlockedTiles();
    Routine HandyHintSequence_ViewResult();
    Routine HandyHintSequence_LettaroMeter();
    Routine HandyHintSequence_EditProfile();
    Routine HandyHintSequence_RivalriesProfileContinued();
    Routine HandyHintSequence_LeaderboardTickets();
    Routine HandyHintSequence_FirstCardPack();
    Routine HandyHintSequence_FirstTileUnlock();
    Routine HandyHintSequence_Stats();
    Routine HandyHintSequence_RivalriesProfile();
    Routine HandyHintSequence_ShopDust();
    void ExplainDustWhenHomeIsFree();
    Routine ExplainDustOnceHomeStandsFree();

    TutorialConditions _currentStepConditions;
    TutorialConditions _currentRequirements;
    RoutineHandle _guideHandSequence;
    RoutineHandle _dustExplanation;
    double _guideHandTriggerTimer = 0;
    bool _guideHandCanTrigger = false;
    Routine (TutorialManager::*_guideHandDemonstration)() = nullptr;
    bool _tutorialRunning = false;
    QString _currentTutorialFunnelSectionName;
    QString _currentTutorialFunnelStepName;
    int _currentTutorialFunnelStepValue = 0;
    int _currentTotalTutorialFunnelStepValue = 0;
    QString _currentHandyHintRunning;
    QString _pendingHintBehindPopup;
    QPointer<ScreenBlockerManager> _screenBlockerManager;
    QPointer<NpcGuideManager> _npcGuideManager;
    double _microDelay = 0.25;
    double _animDelay = 0.5;
    double _shortDelay = 1;
    double _longDelay = 2;
    bool _fastForwardCurrentHint = false;
    bool _hintCutShort = false;
    int _hintTargetAwayFrames = 0;
    bool _lastMatchWon = false;
};
