/*
 * Keeps a stack of full-screen slides and moves them in and out sideways. A request goes through
 * Show, which makes the slide at once, or ShowOverFrames, which spreads the making over frames;
 * both meet in BringIn, which stacks the slide now up and starts LoadScreen. GoBack and
 * CloseAllSlides lead to UnloadScreen, which moves the top slide out and settles what is current.
 * These routines run side by side across frames and share the current, loading, unloading and
 * making state, so the order in which they write it matters.
 */
#include "shell/slides/SlidesScript.h"

#include "economy/ads/AdManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/ScriptHeap.h"
#include "engine/scene/Templates.h"
#include "events/journeys/JourneysEventSlide.h"
#include "events/runtime/EventController.h"
#include "events/screens/EventSlide.h"
#include "events/showdown/ShowdownEventSlide.h"
#include "events/solo/SoloEventSlide.h"
#include "foundation/ui/widgets/ResourceController.h"
#include "match/session/MatchController.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/FontsAhead.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/chat/ChatInput.h"
#include "social/chat/ChatSlideScript.h"

#include <QQmlComponent>

QML_TYPE(SlidesScript)

namespace {

SceneInstance<SlidesScript> instance;

const QString INVENTORY_FILE = "InventorySlide";
const QString CREATE_GAME_FILE = "CreateAGame_03";
const QString SETTINGS_GAME_FILE = "SettingsSlide";
const QString CHAT_GAME_FILE = "ChatSlide";
const QString LINK_DEVICES_FILE = "LinkDeviceSlide";
const QString LINK_DEVICES_CODE_DISPLAY_FILE = "LinkDeviceCodeDisplaySlide";
const QString LINK_DEVICES_CODE_INPUT_FILE = "LinkDeviceCodeInputSlide";
const QString LINK_DEVICES_REGISTER_EMAIL_INPUT_FILE = "LinkDeviceRegisterEmailSlide";
const QString LINK_DEVICES_RECOVER_EMAIL_INPUT_FILE = "LinkDeviceRecoverFromEmailSlide";
const QString TILES_HUB_FILE = "TilesHub";
const QString LEVEL_TREE_FILE = "LevelTreeSlide";
const QString SHOWDOWN_GAME_FILE = "ShowdownEventSlide";
const QString BLITZ_GAME_FILE = "BlitzEventSlide";
const QString TOTALISER_SLIDE_FILE = "TotaliserEventSlide";
const QString HIGHSCORE_FILE = "HighscoreEventSlide";
const QString SOLO_GAME_FILE = "SoloEventSlide";
// Not "JourneysEventSlide": a template may not share its name with the slide's own type.
const QString JOURNEY_GAME_FILE = "JourneysSlide";

/// The frames over which the settings and the tiles hub are made before they slide in, and the share of each: small,
/// for the frame of the tap has its press and the screen below to draw, and few, so that the slide follows the tap
/// at once. What is left is made in the frame that brings it in.
constexpr int MakingFrames = 4;
constexpr double MakingShare = 0.002;

/// Full height, at `x`.
void Place(QQuickItem* screen, double x)
{
    // The transitions call this on every frame with guarded pointers, and a slide may have been
    // destroyed since the last one.
    if (!screen)
        return;
    screen->setX(x);
    screen->setY(0);
    if (screen->parentItem())
        screen->setHeight(screen->parentItem()->height());
}

} // namespace

SlidesScript* SlidesScript::getInstance()
{
    return instance.Get();
}

void SlidesScript::OnCreate()
{
    instance.Add(this);
    // Slides are as tall as the stage, also after the window's size has changed.
    connect(_screenParent, &QQuickItem::heightChanged, this, [this] {
        for (QQuickItem* screen : _screenParent->childItems())
            screen->setHeight(_screenParent->height());
    });
    _backButton->HideBackButton();
    // The slides lay text out at sizes that home may not have used: the face is loaded at those while home is idle.
    StartRoutine(FontsAhead::LoadInQuietFrames());
    // A kind without an entry, such as Chat or Solo, makes DisplaySlideFromType return before it
    // closes anything.
    _slideDisplayDictionary = {
        {SlideType::CreateGame, [this] { ShowCreateGame(); }},
        {SlideType::Settings, [this] { ShowSettings(); }},
        {SlideType::LinkDeviceMain, [this] { ShowLinkDeviceMain(); }},
        {SlideType::LinkDeviceCodeDisplay, [this] { ShowLinkDeviceCodeDisplay(); }},
        {SlideType::LinkDeviceCodeInput, [this] { ShowLinkDeviceCodeInput(); }},
        {SlideType::LinkDeviceRegisterEmail, [this] { ShowLinkDeviceRegisterEmail(); }},
        {SlideType::LinkDeviceRecoverFromEmail, [this] { ShowLinkDeviceRecoverFromEmail(); }},
        {SlideType::TilesHub, [this] { ShowTilesHub(); }},
        {SlideType::LevelTree, [this] { ShowLevelTree(); }},
    };
    // The widgets hear of slides through this.
    _events = std::make_shared<SlideEvents>();
    Services::Provide<SlideEvents>(_events);
    SlideLoaded.Subscribe(this, [this](SlideType type) { _events->SlideLoaded.Raise(int(type)); });
    LastSlideUnloaded.Subscribe(this, [this] { _events->LastSlideUnloaded.Raise(); });
}

void SlidesScript::OnDestroy()
{
    Services::Withdraw<SlideEvents>(_events.get());
}

QQmlComponent* SlidesScript::GetPrefabResource(const QString& path) const
{
    // Cuts the name at its last dot, so "ChatSlide.qml" and "ChatSlide" ask for the same resource.
    // With no dot the index is -1 and the name is used whole.
    const qsizetype dot = path.lastIndexOf('.');
    return ResourceController::Instance()->GetResource<QQmlComponent>(dot < 0 ? path : path.left(dot));
}

void SlidesScript::ApplyLook(Look look)
{
    // Look::Unchanged matches neither branch, so the button keeps the look it had on the slide
    // below.
    if (look == Look::Standard)
        _backButton->SetStandardColor();
    else if (look == Look::Event)
        _backButton->SetEventColor();
}

void SlidesScript::Show(const QString& templatePath, SlideType type, Look look, bool showBackButton,
                        std::function<void(QQuickItem*)> onInstantiate, std::function<void(QQuickItem*)> onLoad)
{
    // A kind that is already up is not made again: only the look is applied and neither callback
    // runs, so new arguments, such as another location, do not reach the slide.
    if (!isEmpty() && _currentSlideType == type) {
        ApplyLook(look);
        return;
    }
    // Checked before any state changes, so a missing template is reported and the slide now up
    // stays as it is.
    if (!Templates::Exists(templatePath)) {
        Faults::Report("There is no slide template " + templatePath);
        return;
    }
    InstantiateAndLoadScreen(GetPrefabResource(templatePath), type, !isEmpty(), std::move(onInstantiate),
                             std::move(onLoad), showBackButton);
    ApplyLook(look);
}

void SlidesScript::ShowInventory()
{
    Show(INVENTORY_FILE, SlideType::Inventory, Look::Standard);
}

void SlidesScript::ShowCreateGame()
{
    Show(CREATE_GAME_FILE, SlideType::CreateGame, Look::Standard);
}

void SlidesScript::ShowSettings()
{
    ShowOverFrames(SETTINGS_GAME_FILE, SlideType::Settings, Look::Standard, true, MakingFrames, MakingShare);
}

void SlidesScript::ShowChat()
{
    Show(CHAT_GAME_FILE, SlideType::Chat, Look::Standard);
}

// This getter and the two after it answer only while the chat is the current screen. qobject_cast
// gives null for a null pointer or another type, so callers must expect null.
ChatMessageManager* SlidesScript::GetChatMessageManager() const
{
    auto* chat = qobject_cast<ChatSlideScript*>(_currentScreen.data());
    return chat ? chat->MessageManager() : nullptr;
}

ChatBlockManager* SlidesScript::GetChatBlockManager() const
{
    auto* chat = qobject_cast<ChatSlideScript*>(_currentScreen.data());
    return chat ? chat->BlockManager() : nullptr;
}

ChatWelcomeMessage* SlidesScript::GetChatWelcomeMessage() const
{
    auto* chat = qobject_cast<ChatSlideScript*>(_currentScreen.data());
    return chat ? chat->WelcomeMessage() : nullptr;
}

void SlidesScript::ShowLinkDeviceMain()
{
    Show(LINK_DEVICES_FILE, SlideType::LinkDeviceMain, Look::Standard);
}

void SlidesScript::ShowLinkDeviceCodeDisplay()
{
    Show(LINK_DEVICES_CODE_DISPLAY_FILE, SlideType::LinkDeviceCodeDisplay, Look::Standard);
}

void SlidesScript::ShowLinkDeviceCodeInput()
{
    Show(LINK_DEVICES_CODE_INPUT_FILE, SlideType::LinkDeviceCodeInput, Look::Standard);
}

void SlidesScript::ShowLinkDeviceRegisterEmail()
{
    Show(LINK_DEVICES_REGISTER_EMAIL_INPUT_FILE, SlideType::LinkDeviceRegisterEmail, Look::Standard);
}

void SlidesScript::ShowLinkDeviceRecoverFromEmail()
{
    Show(LINK_DEVICES_RECOVER_EMAIL_INPUT_FILE, SlideType::LinkDeviceRecoverFromEmail, Look::Standard);
}

void SlidesScript::ShowTilesHub()
{
    ShowOverFrames(TILES_HUB_FILE, SlideType::TilesHub, Look::Standard, true, MakingFrames, MakingShare);
}

void SlidesScript::ShowShowdown(const QString& fromLocation)
{
    Show(SHOWDOWN_GAME_FILE, SlideType::Showdown, Look::Event, true, [fromLocation](QQuickItem* slide) {
        if (auto* showdown = qobject_cast<ShowdownEventSlide*>(slide))
            showdown->Init(fromLocation);
    });
}

void SlidesScript::ShowBlitz(const QString& fromLocation)
{
    Show(BLITZ_GAME_FILE, SlideType::Blitz, Look::Event, true, [fromLocation](QQuickItem* slide) {
        // The cast is to the Showdown slide's type, so the root of the Blitz template has to be of
        // that type; for another one Init would be passed over in silence.
        if (auto* blitz = qobject_cast<ShowdownEventSlide*>(slide))
            blitz->Init(fromLocation);
    });
}

void SlidesScript::ShowTotaliser(const QString& location, bool completedEvent,
                                 std::shared_ptr<EventConfigurationBase> config, const QString& eventID)
{
    ShowLeaderboard(TOTALISER_SLIDE_FILE, SlideType::Totaliser, location, completedEvent, std::move(config), eventID);
}

void SlidesScript::ShowHighscore(const QString& location, bool completedEvent,
                                 std::shared_ptr<EventConfigurationBase> config, const QString& eventID)
{
    ShowLeaderboard(HIGHSCORE_FILE, SlideType::Highscore, location, completedEvent, std::move(config), eventID);
}

void SlidesScript::ShowLeaderboard(const QString& file, SlideType type, const QString& location, bool completedEvent,
                                   std::shared_ptr<EventConfigurationBase> config, const QString& eventID)
{
    // The work comes in two steps: Init runs while the slide is still hidden, and InitLeaderboard
    // only once it has come to rest, so the second step does not fall in the moving frames.
    Show(
        file, type, Look::Event, true,
        [location, completedEvent, config, eventID](QQuickItem* screen) {
            if (auto* slide = qobject_cast<EventSlide*>(screen))
                slide->Init(location, completedEvent, config, eventID);
        },
        [](QQuickItem* screen) {
            if (auto* slide = qobject_cast<EventSlide*>(screen))
                slide->InitLeaderboard();
        });
}

void SlidesScript::ShowSolo(const QString& location, bool fromHomeScreen)
{
    Show(SOLO_GAME_FILE, SlideType::Solo, Look::Event, true, [location, fromHomeScreen](QQuickItem* slide) {
        if (auto* solo = qobject_cast<SoloEventSlide*>(slide))
            solo->Init(location, fromHomeScreen);
    });
}

void SlidesScript::ShowJourneys(const QString& location, bool fromHomeScreen)
{
    Show(JOURNEY_GAME_FILE, SlideType::Journeys, Look::Event, true, [location, fromHomeScreen](QQuickItem* slide) {
        if (auto* journeys = qobject_cast<JourneysEventSlide*>(slide))
            journeys->Init(location, fromHomeScreen);
    });
}

// Both ways of opening leave the look alone and hide the back button once the slide is in. While
// _lockLevelTree is set a request is dropped, not kept for later.
void SlidesScript::ShowLevelTree(bool overFrames)
{
    if (_lockLevelTree)
        return;
    if (!isEmpty() && _currentSlideType == SlideType::LevelTree)
        return;
    if (overFrames)
        ShowOverFrames(LEVEL_TREE_FILE, SlideType::LevelTree, Look::Unchanged, false);
    else
        Show(LEVEL_TREE_FILE, SlideType::LevelTree, Look::Unchanged, false);
}

// The counterpart of Show for a slide that needs no callbacks: it returns at once, and the slide
// comes in some frames later.
void SlidesScript::ShowOverFrames(const QString& templatePath, SlideType type, Look look, bool showBackButton,
                                  int frames, double share)
{
    // A slide still being made counts as well, so a second tap does not start the work again. A
    // request for another kind goes on and replaces the one being made.
    if ((!isEmpty() && _currentSlideType == type) || _makingSlideType == type) {
        ApplyLook(look);
        return;
    }
    if (!Templates::Exists(templatePath)) {
        Faults::Report("There is no slide template " + templatePath);
        return;
    }
    // This has to come before the new kind is stored, because StopMaking sets _makingSlideType
    // back to None.
    StopMaking();
    _makingSlideType = type;
    _making =
        StartRoutine(MakeAndLoadScreen(GetPrefabResource(templatePath), type, look, showBackButton, frames, share));
}

Routine SlidesScript::MakeAndLoadScreen(QPointer<QQmlComponent> source, SlideType type, Look look, bool showBackButton,
                                        int frames, double share)
{
    if (!source)
        co_return;
    // A local of a coroutine lives across its waits, so this holds for the whole making and not
    // just for one frame.
    const ScriptHeap::Opening opening;
    Templates::Incubation made(source, _screenParent->size());
    // Zero or fewer frames means no limit. With 4, Continue runs at most four times, a frame
    // apart, and then Take is called even if the slide is not ready.
    for (int frame = 0; !made.IsReady() && (frames <= 0 || frame < frames); ++frame) {
        made.Continue(share);
        co_await NextFrame();
    }
    // From here on the slide counts as coming in and no longer as being made, so GoBack will not
    // try to call it off.
    _makingSlideType = SlideType::None;
    // This calls BringIn directly, because InstantiateAndLoadScreen would begin with StopMaking
    // and so stop the very routine that is running. Whether a slide is up is asked only now, since
    // that may have changed during the making.
    BringIn(made.Take(_screenParent), type, !isEmpty(), {}, {}, showBackButton);
    ApplyLook(look);
}

void SlidesScript::StopMaking()
{
    _making.Stop();
    _makingSlideType = SlideType::None;
}

void SlidesScript::DisplaySlideFromType(SlideType slideType)
{
    // Looked up before the close, so that an unknown kind leaves the slides alone. value() gives
    // an empty function for a missing key, which tests as false.
    const auto show = _slideDisplayDictionary.value(slideType);
    if (!show)
        return;
    // This only starts the closing; the new slide is asked for in the same call, without waiting
    // for the old one to be gone.
    CloseAllSlides();
    show();
}

void SlidesScript::InstantiateAndLoadScreen(QQmlComponent* source, SlideType slideType, bool hideScreen,
                                            std::function<void(QQuickItem*)> onInstantiate,
                                            std::function<void(QQuickItem*)> onLoad, bool showBackButton)
{
    // Otherwise a slide still being made would come in later, on top of this one.
    StopMaking();
    BringIn(Templates::Create(source, _screenParent), slideType, hideScreen, std::move(onInstantiate),
            std::move(onLoad), showBackButton);
}

void SlidesScript::BringIn(QQuickItem* screen, SlideType slideType, bool hideScreen,
                           std::function<void(QQuickItem*)> onInstantiate, std::function<void(QQuickItem*)> onLoad,
                           bool showBackButton)
{
    // The slide now up is stacked only if it is staying. One that is already on its way out will
    // be destroyed by UnloadScreen, and stacking it would leave an entry with nothing to go back
    // to.
    if (hideScreen && _currentScreen && _unloadingSlideType != _currentSlideType) {
        // Stacked before _currentScreen is overwritten below. Opening the chat over the settings
        // stores the kind Settings with its item, and the settings then move out to the left.
        _previousScreens.append({_currentSlideType, _currentScreen});
        StartRoutine(HideScreen(_currentScreen));
    }
    // The start is just beyond the right edge: x = 1000 for a slide 1000 wide. A slide without a
    // width of its own starts at the stage's width.
    Place(screen, screen->width() > 0 ? screen->width() : _screenParent->width());
    // Stays hidden until LoadScreen shows it, so what onInstantiate changes is not seen half done.
    screen->setVisible(false);
    _currentScreen = screen;
    if (onInstantiate)
        onInstantiate(screen);
    StartRoutine(LoadScreen(screen, slideType, std::move(onLoad), showBackButton));
}

// Takes a component instead of a template name, and so skips the check that the template exists.
// It runs no callbacks and leaves the button's look as it is.
void SlidesScript::ShowSlideNoInit(QQmlComponent* source, SlideType slideType)
{
    if (_currentSlideType != slideType)
        InstantiateAndLoadScreen(source, slideType, !isEmpty(), {}, {}, true);
}

// Hands over both values: the slides move by the eased one, while the notch background fades by
// the plain progress.
Routine SlidesScript::Transition(std::function<void(double eased, double progress)> apply)
{
    // Steps seldom land on 1, so the end is applied separately after the loop. With steps of 0.3
    // the calls are at 0, 0.3, 0.6 and 0.9, then at exactly 1.
    for (double t = 0; t < 1; t += Clock::DeltaTime() * _screenTransitionSpeed) {
        apply(_screenTransitionCurve.valueForProgress(t), t);
        co_await NextFrame();
    }
    apply(1, 1);
}

Routine SlidesScript::LoadScreen(QPointer<QQuickItem> screen, SlideType type, std::function<void(QQuickItem*)> onLoad,
                                 bool showBackButton)
{
    if (type == _currentSlideType || !screen)
        co_return;
    // While it slides in no frame is quiet, so that no collection falls in one.
    const ScriptHeap::Opening opening;
    // Tells an unload that ends during this transition to leave the current screen and kind alone.
    _loadingSlide = true;
    // Set at the start of the movement and not at its end, so that Show recognises a second
    // request for the same kind while the slide is still coming in.
    _currentSlideType = type;
    screen->setVisible(true);
    // Siblings are drawn in order, so the last index puts the slide above the others: index 2
    // among three children.
    SetSiblingIndex(screen, int(screen->parentItem()->childItems().size()) - 1);
    const double width = screen->width();
    co_await Transition([this, screen, width](double eased, double t) {
        SetNotchAlpha(t);
        Place(screen, std::lerp(width, 0.0, eased));
    });
    _currentScreen = screen;
    showBackButton ? _backButton->ShowBackButton() : _backButton->HideBackButton();
    _loadingSlide = false;
    // The slide may have been destroyed while it moved, so the pointer is tested again. onLoad
    // comes before SlideLoaded, so listeners hear of the slide after its own second step.
    if (onLoad && screen)
        onLoad(screen);
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("SlideLoaded");
    SlideLoaded.Raise(type);
}

// Moves a stacked slide out to the left and makes it invisible but does not destroy it, since
// UnloadScreen brings the same item back when the player returns.
Routine SlidesScript::HideScreen(QPointer<QQuickItem> screen)
{
    const double width = screen ? screen->width() : 0;
    co_await Transition([this, screen, width](double eased, double t) {
        SetNotchAlpha(1 - t);
        Place(screen, std::lerp(0.0, -width, eased));
    });
    if (screen)
        screen->setVisible(false);
}

Routine SlidesScript::UnloadScreen(QPointer<QQuickItem> screen, bool reveal, std::function<void()> onComplete)
{
    // A second call during an unload of the current kind ends here without running onComplete. A
    // caller that depends on onComplete has to check first, as CloseAllSlides does.
    if (_unloadingSlideType == _currentSlideType || _currentSlideType == SlideType::None)
        co_return;
    // Copied, because another slide may start to load during the transition and change
    // _currentSlideType; both events must name the slide that left.
    const SlideType kind = _currentSlideType;
    _unloadingSlideType = kind;
    Stacked revealed;
    // The entry leaves the stack at the start, so the slide below can move in while the top one
    // moves out. Without reveal the stack is left for the caller to clear.
    if (reveal && !_previousScreens.isEmpty()) {
        revealed = _previousScreens.takeLast();
        if (revealed.screen)
            revealed.screen->setVisible(true);
    }
    // What the slide shows as it goes takes no more presses: a tap meant for home lands on home.
    PointerArea::LetPressesThrough(screen);
    SlideUnloading.Raise(kind);
    const double width = screen ? screen->width() : 0;
    const double revealedWidth = revealed.screen ? revealed.screen->width() : 0;
    // The two move together: for widths of 1000, halfway through the eased path the leaving slide
    // is at 500 and the revealed one at -500.
    co_await Transition([this, screen, revealed, width, revealedWidth](double eased, double t) {
        SetNotchAlpha(1 - t);
        Place(screen, std::lerp(0.0, width, eased));
        Place(revealed.screen, std::lerp(-revealedWidth, 0.0, eased));
    });
    // Raised before the slide is destroyed and before the state below is settled, so listeners
    // still run with _unloadingSlideType set.
    SlideUnloaded.Raise(kind);
    _unloadingSlideType = SlideType::None;
    // If another slide began to load meanwhile, it has already taken over the current screen and
    // kind, and writing them here would undo that.
    if (!_loadingSlide) {
        _currentScreen = revealed.screen;
        _currentSlideType = revealed.screen ? revealed.type : SlideType::None;
    }
    Destroy(screen);
    // Runs last, so the callback sees the settled state: the revealed slide as current, or None.
    if (onComplete)
        onComplete();
}

void SlidesScript::GoBack()
{
    // A slide still being made goes before it comes in.
    if (_makingSlideType != SlideType::None) {
        StopMaking();
        return;
    }
    // Hidden for the length of the transition, so it cannot be pressed again meanwhile; the
    // callback below shows it again if a slide remains.
    _backButton->HideBackButton();
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("BackClicked");
    if (ChatSlideScript* chat = ChatSlideScript::Current(); chat && ChatIsVisible())
        chat->CloseKeyboard();
    if (isEmpty())
        return;
    StartRoutine(UnloadScreen(_currentScreen, true, [this] {
        // Read when the unload has ended, so this is the kind now current, not the one that left.
        // Going back from the chat to Blitz thus gives the event look.
        switch (_currentSlideType) {
        case SlideType::Showdown:
        case SlideType::Blitz:
        case SlideType::Totaliser:
        case SlideType::Highscore:
            _backButton->ShowBackButton();
            _backButton->SetEventColor();
            break;
        // Nothing is left to go back from, so the button stays hidden and only its look is reset
        // for the next slide.
        case SlideType::None:
            _backButton->SetStandardColor();
            LastSlideUnloaded.Raise();
            break;
        default:
            _backButton->ShowBackButton();
            _backButton->SetStandardColor();
            break;
        }
    }));
}

void SlidesScript::CloseAllSlides()
{
    StopMaking();
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("BackClicked");
    // The flag keeps a second call from starting another close while one is running.
    if (_closingAllSlides || isEmpty())
        return;
    _closingAllSlides = true;
    // A slide that is already sliding out would make the unload do nothing; the close-all then waits for it.
    if (_unloadingSlideType != SlideType::None && _unloadingSlideType == _currentSlideType) {
        StartRoutine(CloseAllAfterUnload());
        return;
    }
    // Nothing is revealed, so the slides below stay hidden while the top one leaves, and the
    // callback then destroys them all at once.
    StartRoutine(UnloadScreen(_currentScreen, false, [this] {
        for (const Stacked& stacked : std::as_const(_previousScreens))
            DestroyImmediately(stacked.screen);
        _previousScreens.clear();
        _backButton->HideBackButton();
        _backButton->SetStandardColor();
        _closingAllSlides = false;
    }));
}

void SlidesScript::CloseSlidesAndOpenEvent(const QString& location, std::shared_ptr<EventConfigurationBase> eventConfig)
{
    CloseAllSlides();
    StartRoutine(OpenEventOnceClosed(location, std::move(eventConfig)));
}

// The arguments are taken by value, because the routine goes on after its caller has returned and
// a reference could be dead by then.
Routine SlidesScript::OpenEventOnceClosed(QString location, std::shared_ptr<EventConfigurationBase> eventConfig)
{
    co_await Until([this] { return _currentSlideType == SlideType::None; });
    // EventPanelClicked gets only the location, so the event itself has to be set first.
    MatchController::SetEvent(eventConfig);
    if (EventController* events = EventController::getInstance())
        events->EventPanelClicked(location);
}

Routine SlidesScript::CloseAllAfterUnload()
{
    co_await Until([this] { return _unloadingSlideType == SlideType::None; });
    // Must be cleared before CloseAllSlides is called again, for that returns at once while it is
    // set.
    _closingAllSlides = false;
    // The unload waited for may have been a step back that revealed a slide. With the settings
    // over the tiles hub, the hub is then current and needs a close of its own.
    if (!isEmpty())
        CloseAllSlides();
    else {
        for (const Stacked& stacked : std::as_const(_previousScreens))
            DestroyImmediately(stacked.screen);
        _previousScreens.clear();
        _backButton->HideBackButton();
        _backButton->SetStandardColor();
    }
}

void SlidesScript::SetNotchAlpha(double t)
{
    if (_iPhoneXNotchBG)
        _iPhoneXNotchBG->setOpacity(std::clamp(t, 0.0, 1.0));
}

void SlidesScript::OnPause(bool paused)
{
    // Only the return from a pause can close the slides; going into one ends here.
    if (paused || isEmpty())
        return;
    // Coming back from an advertisement keeps the slides, once.
    if (Economy::AdManager* ads = Economy::AdManager::Existing(); ads && ads->JustWatchedAd()) {
        ads->SetJustWatchedAd(false);
        return;
    }
    // Nor while a tutorial or a hint guides the player through the slides.
    if (_closeSlidesOnPause && !TutorialManager::IsGuidanceRunning())
        CloseAllSlides();
}

bool SlidesScript::WantsBackKey() const
{
    // With no slide up or coming in, the press is the layer's below.
    const PopupManager* popups = PopupManager::Existing();
    // A slide still being made counts, because GoBack can call it off. An open popup keeps the key
    // from the slides, and a popup manager that does not exist yet counts as no popup.
    return (!isEmpty() || _loadingSlide || _makingSlideType != SlideType::None) && !(popups && popups->HasPopup()) &&
           !TutorialManager::IsGuidanceRunning();
}

void SlidesScript::OnBackKey()
{
    // A keyboard that the back key cancelled over the chat is only closed.
    if (ChatSlideScript* chat = ChatSlideScript::Current(); chat && ChatIsVisible() && ChatMobileKeyboard::IsOpen()) {
        ChatMobileKeyboard::Finish(ChatMobileKeyboard::Status::Canceled);
        chat->CloseKeyboard();
        return;
    }
    GoBack();
}
