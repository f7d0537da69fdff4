/*
 * Keeps one canvas above the intro and match scenes, puts one intro overlay at a time on it and
 * later a result screen. Create hands back the live canvas or makes one from its template, and the
 * scene subscription made in OnCreate destroys it when another scene takes over. The result screen
 * can be readied in stages: PreloadOutro compiles its template, MakeOutroAhead starts a routine
 * that builds it over several frames, and SpawnOutro takes that build or creates the screen on the
 * spot. OnLateUpdate hides the result screen as long as a popup is open.
 */
#include "match/intro/MatchOverlayCanvasScript.h"

#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "game/rules/MatchConfiguration.h"
#include "match/results/OutroScreenBase.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(MatchOverlayCanvasScript)

namespace {

// A QPointer turns null by itself when the canvas is deleted, so the destructor has nothing to
// reset.
QPointer<MatchOverlayCanvasScript> _instance;

/// Whether this match ends in the first game's tutorial popup instead of a result screen.
bool EndsInTheTutorialPopup()
{
    // Both must hold: a player still in the tutorial gets an ordinary result screen when the
    // popup's template does not exist.
    return !UserStateUtil::Data()->CompletedGameTutorial && Templates::Exists("TutorialComplete");
}

/// The result screen of the match's kind.
QString OutroTemplate(const MatchConfiguration& config)
{
    // The opponent is tested before the game type, so a Solo match that has an opponent type still
    // gets the multiplayer screen.
    if (config.OpponentType() != OpponentType::None)
        return "OutroScreenMultiplayer";
    switch (config.GameType()) {
    case EventGameType::Solo:
        return "OutroScreenSolo";
    case EventGameType::Journey:
        return "OutroScreenJourneys";
    case EventGameType::DailyChallenge:
        return "OutroScreenDailyChallenge";
    default:
        return "OutroScreenLeaderboards";
    }
}

} // namespace

MatchOverlayCanvasScript::MatchOverlayCanvasScript(QQuickItem* parent) : Node(parent)
{
    _instance = this;
}

MatchOverlayCanvasScript::~MatchOverlayCanvasScript() = default;

MatchOverlayCanvasScript* MatchOverlayCanvasScript::getInstance()
{
    return _instance;
}

MatchOverlayCanvasScript* MatchOverlayCanvasScript::Create()
{
    // A canvas that counts as destroyed is replaced even while the pointer to it is still set.
    if (_instance && !IsDestroyed(_instance))
        return _instance;
    // Under the popups, so that the shop and the reward popups of a result screen show over it.
    auto* canvas = Templates::Create<MatchOverlayCanvasScript>("MatchOverlayCanvas", Stage::At(Layer::Popups));
    canvas->setZ(-1);
    return canvas;
}

void MatchOverlayCanvasScript::OnCreate()
{
    _instance = this;
    // Only the new scene's name counts, so the step from MatchIntro to MatchMain, or back for a
    // next game, keeps the canvas.
    Scenes::OnActiveSceneChanged().Subscribe(this, [this](const QString&, const QString& now) {
        if (now != "MatchIntro" && now != "MatchMain")
            Destroy(this);
    });
}

void MatchOverlayCanvasScript::OnLateUpdate()
{
    const PopupManager* popups = PopupManager::Existing();
    const bool covered = popups && popups->HasPopup();
    if (!_outro) {
        // Forgets the opacity of a screen that is gone, so that it is not given to the next one.
        _outroOpacityBehind.reset();
        return;
    }
    // Hidden by its opacity, not its visibility, so that what it counts and pays goes on behind the popup.
    if (covered && !_outroOpacityBehind) {
        // The kept opacity also marks the screen as hidden, so it is read only on the first
        // covered frame. With 0.8 at the start, 0.8 is kept and 0 set; reading it again a frame
        // later would keep 0, and the screen would stay invisible after the popup.
        _outroOpacityBehind = _outro->opacity();
        _outro->setOpacity(0);
    } else if (!covered && _outroOpacityBehind) {
        _outro->setOpacity(*_outroOpacityBehind);
        _outroOpacityBehind.reset();
    }
}

void MatchOverlayCanvasScript::OnDestroy()
{
    // Dropping the unfinished screen also meets the end condition of the loop in
    // MakeOutroOverFrames.
    _outroAhead.reset();
    Scenes::OnActiveSceneChanged().Unsubscribe(this);
}

void MatchOverlayCanvasScript::SpawnIntro(const QString& templateName)
{
    // The previous overlay goes first, so two intros never stay on the canvas together.
    if (_intro)
        Destroy(_intro);
    _intro = Templates::Create(templateName, this);
    _endedWithoutResults = false; // the canvas goes on from the first game into the next
}

void MatchOverlayCanvasScript::SpawnMultiplayerIntro()
{
    SpawnIntro("IntroScreenDiagonal");
}

void MatchOverlayCanvasScript::SpawnTutorialIntro()
{
    SpawnIntro("TutorialIntro");
}

void MatchOverlayCanvasScript::SpawnSingleplayerIntro()
{
    SpawnIntro("EventIntro");
}

void MatchOverlayCanvasScript::SpawnSoloIntro()
{
    SpawnIntro("SoloIntro");
}

void MatchOverlayCanvasScript::SpawnJourneysIntro()
{
    SpawnIntro("JourneysIntro");
}

void MatchOverlayCanvasScript::SpawnDailyChallengeIntro()
{
    SpawnIntro("DCIntro");
}

void MatchOverlayCanvasScript::PreloadOutro()
{
    // Needs no canvas, being static; without a match configuration or a template it does nothing.
    if (const auto config = Global::Model::getInstance().currentMatchConfig())
        if (Templates::Exists(OutroTemplate(*config)))
            Templates::Preload(OutroTemplate(*config));
}

void MatchOverlayCanvasScript::SpawnOutro()
{
    if (_outro)
        return;
    const auto data = UserStateUtil::Data();
    // The first game ends in the tutorial's popup, where there is one.
    if (EndsInTheTutorialPopup()) {
        // Open popups are dismissed before the tutorial's own is shown, or it would be dismissed
        // along with them.
        if (PopupManager* popups = PopupManager::Instance())
            popups->DismissAllPopups();
        if (TutorialManager* tutorials = TutorialManager::getInstance())
            tutorials->AddOrModifyCurrentStepConditions("OutroShown");
        if (PopupManager* popups = PopupManager::Instance())
            popups->ShowTutorialCompletePopup();
        // Set before the results button is updated, so that EndedWithoutResults already answers
        // true by then.
        _endedWithoutResults = true;
        if (MatchMain::TopCanvasScript* top = MatchMain::TopCanvasScript::getInstance())
            top->UpdateResultsButton();
        return;
    }
    const auto config = Global::Model::getInstance().currentMatchConfig();
    if (!config)
        return;
    const QString name = OutroTemplate(*config);
    if (!Templates::Exists(name)) {
        Log::Warning("[MatchOverlay] The result screen {0} is not there", name);
        return;
    }
    OutroScreenBase* outro = nullptr;
    // The move empties _outroAhead whether or not the names match, which also stops the routine
    // still building it. A screen made for another template is discarded at the end of this if and
    // else, and the right one is made in the else branch.
    if (const std::unique_ptr<Templates::Incubation> ahead = std::move(_outroAhead); ahead && _outroAheadName == name) {
        outro = dynamic_cast<OutroScreenBase*>(ahead->Take(this));
        Require(outro != nullptr, "The template's root must be of the class asked for");
    } else {
        outro = Templates::Create<OutroScreenBase>(name, this);
    }
    // Stored before Initialize runs, so that OutroActive is already true during it and a nested
    // SpawnOutro returns at once.
    _outro = outro;
    outro->Initialize(data);
    if (MatchMain::TopCanvasScript* top = MatchMain::TopCanvasScript::getInstance())
        top->UpdateResultsButton();
}

void MatchOverlayCanvasScript::MakeOutroAhead()
{
    if (_outro || _outroAhead || EndsInTheTutorialPopup())
        return;
    const auto config = Global::Model::getInstance().currentMatchConfig();
    if (!config || !Templates::Exists(OutroTemplate(*config)))
        return;
    Templates::Preload(OutroTemplate(*config));
    StartRoutine(MakeOutroOverFrames(OutroTemplate(*config)));
}

// The name is taken by value because the routine outlives the call: a reference to the caller's
// temporary string would dangle after the first wait.
Routine MatchOverlayCanvasScript::MakeOutroOverFrames(QString name)
{
    // From the frame after the one that asked, once the template has compiled in the background.
    co_await NextFrame();
    while (Templates::Preload(name)->isLoading())
        co_await NextFrame();
    // SpawnOutro may have run during the waits, or a second MakeOutroAhead may have started its
    // own routine, as _outroAhead is set only below. The first routine to get here builds the
    // screen and the others stop.
    if (_outro || _outroAhead)
        co_return;
    _outroAhead = std::make_unique<Templates::Incubation>(Templates::Load(name), size());
    _outroAheadName = name;
    // Does one step a frame and tests the pointer again after each wait, since SpawnOutro can take
    // the screen in between. A finished one stays in _outroAhead until it is taken.
    for (; _outroAhead && !_outroAhead->IsReady(); co_await NextFrame())
        _outroAhead->Continue();
}

void MatchOverlayCanvasScript::RestoreOutro()
{
    // Visibility is separate from the opacity that OnLateUpdate handles, so restoring the screen
    // under an open popup does not make it show through.
    if (_outro)
        _outro->setVisible(true);
    if (MatchMain::TopCanvasScript* top = MatchMain::TopCanvasScript::getInstance())
        top->UpdateResultsButton();
}
