/*
 * Plays random but seeded input into the real game and judges the outcome after each input.
 * RunLives, in the launching process, hands the events still to play to one launch after another
 * until the run's count is used up, and passes the clock of one life on to the next. Inside a
 * launched process RunLife fixes the clock and the seeds, then Life::Play loops: act, wait, look
 * at the screen, hash it, check for being stuck. Faults reach the current life through the pointer
 * `playing`. The trace file is the link between the two sides when a life dies without a report,
 * so its line format matters to ReportOfLaunch.
 */
#include "Monkey.h"

#include "app/Game.h"
#include "drive/Advanced.h"
#include "drive/Driver.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Headless.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "game/rules/MatchModel.h"
#include "helpcenter/TermsWrapper.h"
#include "match/scene/Controller.h"
#include "platform/Network.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"

#include <QFile>
#include <QSet>

// The plan travels to the child process as JSON, so a field that is not listed here would arrive
// there with its default value.
void MonkeyLife::Members(JsonMembers& member)
{
    member("seed", seed);
    member("kind", kind, JsonFlag::EnumName);
    member("profile", profile);
    member("life", life);
    member("firstEvent", firstEvent);
    member("events", events);
    member("stuckSeconds", stuckSeconds);
    member("now", now);
    member("report", report);
    member("trace", trace);
}

// The child writes these to the report file and the launching process reads them back; a field
// left out here would be lost between the two.
void MonkeyReport::Members(JsonMembers& member)
{
    member("events", events);
    member("lives", lives);
    member("quits", quits);
    member("problems", problems);
    member("digest", digest);
    member("clock", clock);
}

namespace {

struct Tappable {
    QString name;
    QRectF rect;
};

/// What `look` would show, as far as the monkey reads it.
struct Screen {
    QString scene;
    QString popup;
    QString slide;
    QList<Tappable> tappables;
};

// Gives each life of a run its own seed. The sum is done unsigned, where overflow wraps, as it
// would be undefined in signed arithmetic. Seed 1 gives -1640531535 for life 0 and -1640491032 for
// life 1.
qint32 LifeSeed(qint32 seed, int life)
{
    return qint32(quint32(seed) * 2654435761u + quint32(life) * 40503u);
}

// One run of 64-bit FNV-1a that goes on from `hash`, so calls can be chained and the order of the
// chunks counts. Empty input returns the hash unchanged.
quint64 Fnv(quint64 hash, const QByteArray& bytes)
{
    for (const char byte : bytes)
        hash = (hash ^ quint8(byte)) * 1099511628211ull;
    return hash;
}

/// Our turn in a match, dealt and unlocked, with no tutorial leading: a round can be played at once. A guided game
/// is left to the taps, as it waits for its own moves.
bool HandIsReady()
{
    const MatchMain::Controller* controller = MatchMain::Controller::getInstance();
    if (!controller || !controller->IsStarted() || TutorialManager::IsTutorialRunning() ||
        TutorialManager::IsGuidanceRunning())
        return false;
    const MatchMain::Model& model = MatchMain::Model::getInstance();
    return model.matchState == MatchMain::Model::MatchState::active && model.IsItMyGo() &&
           model.roundStage == MatchMain::Model::RoundStage::swapping &&
           model.lockState == MatchMain::Model::LockState::unlocked;
}

bool IsBlocking()
{
    const ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance();
    return blockers && blockers->IsBlocking();
}

/// What a screen is, for telling whether an input changed it: the scene, popup and slide, what can be tapped and
/// roughly where (a tile that goes from the hand to the rack moves far), and whether a blocker is up. Texts are left
/// out, as countdowns change them on their own, and so are the few points that a pulsing button moves.
QString Signature(const Screen& screen)
{
    // Positions are kept as whole cells, ten across the stage. On a stage 750 wide a cell is 75
    // points: centres at x 80 and 140 both fall in column 1, while one at 150 falls in column 2.
    constexpr double Cell = Stage::Width / 10;
    QStringList names;
    for (const Tappable& tappable : screen.tappables)
        names.append(Format("{0}@{1}:{2}", tappable.name, qFloor(tappable.rect.center().x() / Cell),
                            qFloor(tappable.rect.center().y() / Cell)));
    return Format("{0}|{1}|{2}|{3}|{4}", screen.scene, screen.popup, screen.slide, IsBlocking() ? "blocked" : "free",
                  names.join(','));
}

// Cuts the rectangle to the stage first, so that the tap lands on the visible part. On a stage 750
// wide, a button from x 700 to 900 has its centre at 800, out of reach; cut to 700 to 750 it is
// tapped at 725. A rectangle wholly outside keeps its own centre.
QPointF CentreOnStage(const Tappable& tappable)
{
    const QRectF shown = tappable.rect.intersected(QRectF(0, 0, Stage::Width, Stage::Height()));
    return (shown.isEmpty() ? tappable.rect : shown).center();
}

/// A player past both tutorial games and the first chapter, with every handy hint seen.
Routine MarkTheTutorialsDone()
{
    // The routine is started before the game, so it has to wait here until there is merged data to
    // change.
    co_await Until([] { return UserStateUtil::AreUserStatesMergedAndValidated(); });
    const auto data = UserStateUtil::Data();
    data->CompletedGameTutorial = true;
    data->CompletedCurrencyTutorial = true;
    data->ClaimedTutorialGems = true;
    data->CompletedFirstChapterTutorial = true;
    // Only ever raises the count: 3 becomes 12, while 40 stays 40.
    data->TotalGamesPlayed = std::max(data->TotalGamesPlayed, 12);
    for (const QString& hint : data->HandyHints.keys())
        UserStateUtil::MarkHintDone(*data, hint);
    // Written last, so that the flags, the count and the hints all go to disk together.
    UserStateUtil::WriteDataToDisk(data);
}

void AcceptTheTermsWhenShown()
{
    // Must be subscribed before the game starts, or the terms could open unheard. The cast gives
    // null for other wrappers, which are left alone, and the acceptance is scheduled rather than
    // made from inside the notification.
    BrennCenterTool::AbstractViewWrapper::OnWrapperOpened().Subscribe(
        Owner::Process(), [](BrennCenterTool::AbstractViewWrapper* wrapper, qint64, BrennCenterTool::Language) {
            if (auto* terms = qobject_cast<BrennCenterTool::TermsWrapper*>(wrapper))
                Routines::After(terms, 0, [terms] { terms->Accept(); });
        });
}

void DismissPopups()
{
    // The bound keeps a popup that will not go, or one that keeps coming back, from holding the
    // launch: 40 rounds of 0.25 s make 10 s at most. The condition given to RunUntil is never
    // true, so it simply lets that time pass.
    for (int i = 0; i < 40 && PopupManager::Instance()->CurrentPopupType() != PopupTypes::None; ++i) {
        PopupManager::Instance()->DismissPopup();
        (void)Headless::RunUntil([] { return false; }, 0.25);
    }
}

/// Levels, gems, dust and every tile, granted as the game grants them.
void MakeAdvanced()
{
    GrantAdvancedPlayer();
    (void)Headless::RunUntil([] { return false; }, 1);
    DismissPopups();
}

/// The life being played, which faults are added to.
class Life {
public:
    // The monkey's choices come from a generator of its own, seeded apart from the value that
    // RunLife gives to Random::FixSeeds. The constant keeps the two seeds different while both
    // still follow from the plan.
    explicit Life(const MonkeyLife& plan) : _plan(plan), _random(LifeSeed(plan.seed, plan.life) ^ 0x6d6f6e6b) {}

    MonkeyReport Play();
    void Fault(const QString& fault) { Problem("a fault: " + fault); }

private:
    void Event(const Screen& screen);
    void TapSomething(const Screen& screen);
    void WatchForStuck(const Screen& screen, double seconds);
    void WatchTheGuidance(double seconds);
    void Problem(const QString& what);
    void Trace(const QString& what);
    Screen Look() const;
    // Game time counted in frames, not time on the wall, so how long a screen was held does not
    // depend on the speed of the machine.
    double Seconds() const { return double(Clock::FrameCount()) * FrameLoop::StepSeconds; }

    MonkeyLife _plan;
    Random _random;
    Driver _driver;
    MonkeyReport _report;
    QFile _trace;
    // Counts from 0 within this life; adding `_plan.firstEvent` gives the number in the run that
    // problems and the trace use.
    int _event = 0;
    // The screen as problems and trace lines name it. It is renewed at the end of an event, so
    // during an event it still names the screen that the input was chosen on.
    QString _screen;
    quint64 _digest = 14695981039346656037ull;
    // Events left until the network comes back; 0 means that no offline spell is running.
    int _offlineFor = 0;
    bool _stuck = false;

    // Since the screen last changed.
    QString _signature;
    double _sameFor = 0;
    // Names of the buttons that TapSomething chose. Taps at random points are not entered, even
    // when they hit a button.
    QSet<QString> _tapped;
    int _backs = 0;

    // Since the tutorial or hint went on to its current step.
    QString _guidanceStep;
    double _guidanceFor = 0;
};

// Points at a local of RunLife, so it is set only while that life is being played and null
// otherwise.
Life* playing = nullptr;

Screen Life::Look() const
{
    Screen screen;
    screen.scene = Scenes::ActiveName();
    if (const PopupManager* popups = PopupManager::Existing(); popups && popups->HasPopup())
        screen.popup = EnumName(popups->CurrentPopupType());
    if (const SlidesScript* slides = SlidesScript::getInstance(); slides && !slides->isEmpty())
        screen.slide = EnumName(slides->CurrentSlideType());
    for (const auto& [name, rect] : _driver.Tappables())
        screen.tappables.append({name, rect});
    return screen;
}

// Keeps the first 50 and drops the rest, so that a fault repeated at every frame cannot swell the
// report. With a first event of 300, the life's event 12 is reported as 312.
void Life::Problem(const QString& what)
{
    if (_report.problems.size() < 50)
        _report.problems.append(Format("seed {0}, event {1}, life {2}, on {3}: {4}", _plan.seed,
                                       _plan.firstEvent + _event, _plan.life, _screen, what));
}

void Life::Trace(const QString& what)
{
    if (!_trace.isOpen())
        return;
    // The event number has to stay the first word of the line: ReportOfLaunch reads it back to
    // learn how far a crashed life got.
    _trace.write(Format("{0} {1} on {2} at frame {3}\n", _plan.firstEvent + _event, what, _screen, Clock::FrameCount())
                     .toUtf8());
    // Without the flush the last lines would be lost in the buffer when the game crashes, and
    // those are the ones that tell what led to it.
    _trace.flush();
}

MonkeyReport Life::Play()
{
    if (!_plan.trace.isEmpty()) {
        _trace.setFileName(_plan.trace);
        // Appends, because the lives of a run share one trace. Failing to open it is reported, but
        // the life is played all the same.
        if (!_trace.open(QIODevice::WriteOnly | QIODevice::Append))
            _report.problems.append("the trace cannot be written: " + _plan.trace);
    }
    // Only the first life needs the setup, as later ones start on the profile that it left behind.
    const bool advanced = _plan.kind == MonkeyProfile::Advanced && _plan.life == 0;
    if (advanced) {
        AcceptTheTermsWhenShown();
        Routines::Start(Owner::Process(), MarkTheTutorialsDone());
    }
    _screen = "the launch";
    Trace("launch");
    // On a failed start the report goes back with 0 events. RunLives counts that as one, so a game
    // that never starts cannot keep a run going for ever.
    if (!Guard([&] { Game::Start(Options{.profile = _plan.profile}, {750, 1334}); })) {
        _report.problems.append("the game did not start");
        return _report;
    }
    _driver.Wait(FrameLoop::StepSeconds);
    if (advanced) {
        if (!Headless::RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60))
            Problem("the advanced player never reached home");
        (void)Headless::RunUntil([] { return false; }, 2);
        DismissPopups();
        MakeAdvanced();
    }

    // The first look is the baseline: the stuck clock runs from here, not from the launch.
    Screen screen = Look();
    _signature = Signature(screen);
    for (_event = 0; _event < _plan.events && !_stuck; ++_event) {
        const double before = Seconds();
        Event(screen);
        if (Application::IsQuitting()) {
            Trace("quit");
            ++_report.quits;
            // The break skips the loop's own increment, so the event that quit is counted here. A
            // quit during event 41 gives 42 events played.
            ++_event;
            break;
        }
        // A short breath after each input, as a player's fingers take.
        _driver.Wait(_random.Range(1, 9) * FrameLoop::StepSeconds);
        screen = Look();
        const QString signature = Signature(screen);
        _digest = Fnv(_digest, signature.toUtf8());
        // What the digest took, so that the traces of two runs show the first screen where they part.
        Trace("shows " + signature);
        WatchForStuck(screen, Seconds() - before);
        // A screen already reported as stuck is not reported a second time for its guidance.
        if (!_stuck)
            WatchTheGuidance(Seconds() - before);
        _screen = Format("{0} (popup {1}, slide {2})", screen.scene, screen.popup.isEmpty() ? "none" : screen.popup,
                         screen.slide.isEmpty() ? "none" : screen.slide);
    }
    // The life may end in the middle of an offline spell.
    Network::SetOffline(false);
    _report.events = _event;
    _report.lives = 1;
    _report.digest = QString::number(_digest, 16);
    // RunLives starts the next life at this time.
    _report.clock = Clock::UtcNow().ToString();
    return _report;
}

// Adds up game time while the signature stays the same and ends the life once the limit is passed
// and nothing is left to try. Any change of signature starts the time, the taps and the back keys
// afresh.
void Life::WatchForStuck(const Screen& screen, double seconds)
{
    const QString signature = Signature(screen);
    if (signature != _signature) {
        _signature = signature;
        _sameFor = 0;
        _tapped.clear();
        _backs = 0;
        return;
    }
    // Waiting for the network or a paused game may hold a screen.
    if (Network::IsOffline() || _offlineFor > 0)
        return;
    // Time offline is skipped but does not reset the sum, so the count goes on from where it was
    // once the network is back.
    _sameFor += seconds;
    if (_sameFor < _plan.stuckSeconds)
        return;
    // A set, so that several buttons of one name count as tried once one of them was tapped.
    QSet<QString> names;
    for (const Tappable& tappable : screen.tappables)
        names.insert(tappable.name);
    // A tutorial holds its blocker up until its one button is pressed, so a blocker alone is no proof.
    const bool everyInputTried = _backs >= 2 && _tapped.contains(names);
    // With buttons A and B on screen, A tapped and three back keys pressed, the life goes on past
    // the limit until B is tapped too. A screen without buttons needs no such proof. The time
    // reported can therefore be well above the limit.
    if (!names.isEmpty() && !everyInputTried)
        return;
    QString why = names.isEmpty() ? "nothing can be tapped" : "no button nor the back key changes it";
    if (IsBlocking())
        why += ", under a blocker";
    Problem(Format("stuck for {0} s: {1} ({2})", qRound(_sameFor), why, signature));
    Trace("stuck");
    _stuck = true;
}

/// A tutorial or hint step that waits for one tap, which a monkey gives soon enough, and is not over after three
/// times the stuck time: the screen may change all along (tabs behind a slide, say) while the step asks for a
/// button that is not there.
void Life::WatchTheGuidance(double seconds)
{
    const TutorialManager* tutorials = TutorialManager::Existing();
    QStringList asked;
    if (tutorials && (tutorials->TutorialRunning() || tutorials->IsHandyHintRunning()))
        asked = tutorials->CurrentRequirements().Conditions().keys();
    // Conditions can only be there when `tutorials` is not null, which is why it is read without
    // another check. The text serves both as the step's identity and as its description in the
    // report.
    const QString step =
        asked.isEmpty() ? QString()
                        : Format("{0} {1}{2}, waiting for {3}", tutorials->FunnelSection(), tutorials->FunnelStep(),
                                 tutorials->CurrentHandyHintRunning(), asked.join(" and "));
    if (step != _guidanceStep) {
        _guidanceStep = step;
        _guidanceFor = 0;
        return;
    }
    // A word on the rack or the rest of a match asks more of random fingers than a tap; a tap needs no network.
    if (step.isEmpty() || asked.contains("RackWord") || asked.contains("OutroShown"))
        return;
    _guidanceFor += seconds;
    // With the default of 60 s a step gets 180 s.
    if (_guidanceFor < 3 * _plan.stuckSeconds)
        return;
    Problem(Format("stuck for {0} s in the guidance: {1} ({2})", qRound(_guidanceFor), step, _signature));
    Trace("stuck");
    _stuck = true;
}

void Life::TapSomething(const Screen& screen)
{
    if (screen.tappables.isEmpty())
        return;
    // The list is known not to be empty here, which picking from it needs.
    const Tappable& tappable = _random.Pick(screen.tappables);
    const QPointF at = CentreOnStage(tappable);
    // Traced before the tap is made, as are the other inputs, so that a crash leaves its cause as
    // the last line.
    Trace(Format("tap {0} at {1} {2}", tappable.name, qRound(at.x()), qRound(at.y())));
    _tapped.insert(tappable.name);
    _driver.TapAt(at);
}

// Makes one input, chosen by a single roll, and notes it in the trace. WatchForStuck relies on the
// taps and back keys counted on the way.
void Life::Event(const Screen& screen)
{
    const auto anywhere = [&] {
        return QPointF(_random.Range(0, int(Stage::Width)), _random.Range(0, int(Stage::Height())));
    };
    // Counted down before the roll. A spell of 3 keeps the next two events offline, and the third
    // goes online first and then makes its own input.
    if (_offlineFor > 0 && --_offlineFor == 0) {
        Trace("online");
        Network::SetOffline(false);
    }
    // Of 1000 rolls about 450 tap a button, 150 tap anywhere, 100 drag, 80 go back, 20 type, 60
    // wait, 30 pause, 30 drop the network, 30 move the clock and 50 play a round, or tap when no
    // hand is ready. Moving a bound changes what an old seed plays.
    const int roll = _random.Range(0, 1000);
    if (roll < 450) {
        TapSomething(screen);
    } else if (roll < 600) {
        const QPointF at = anywhere();
        Trace(Format("tap at {0} {1}", at.x(), at.y()));
        _driver.TapAt(at);
    } else if (roll < 700) {
        // When there are buttons, about half of the drags start on one, so that things that can be
        // dragged are really picked up.
        const QPointF from = !screen.tappables.isEmpty() && _random.Range(0, 2) == 0
                                 ? CentreOnStage(_random.Pick(screen.tappables))
                                 : anywhere();
        const QPointF to = anywhere();
        Trace(Format("drag {0} {1} {2} {3}", qRound(from.x()), qRound(from.y()), to.x(), to.y()));
        _driver.Drag(from, to);
    } else if (roll < 780) {
        Trace("back");
        ++_backs;
        _driver.Back();
    } else if (roll < 800) {
        // The run of spaces makes a space likelier than any one letter.
        static const QString letters = "ETAOINSHRDLUCMWFGYPBVKJXQZ      ";
        QString text;
        for (int count = _random.Range(1, 9); count > 0; --count)
            text += letters[_random.Range(0, int(letters.size()))];
        Trace("type " + text);
        _driver.Type(text);
    } else if (roll < 860) {
        const double seconds = _random.Range(2, 30) / 10.0;
        Trace(Format("wait {0}", seconds));
        _driver.Wait(seconds);
    } else if (roll < 890) {
        const double seconds = _random.Range(1, 10) / 10.0;
        Trace(Format("pause {0}", seconds));
        Application::SetPaused(true);
        _driver.Wait(seconds);
        // The pause ends within its own event, so the checks after it always see a running game.
        Application::SetPaused(false);
        _driver.Wait(FrameLoop::StepSeconds);
    } else if (roll < 920) {
        // A spell that is already running is not lengthened; the event then passes without an
        // input.
        if (_offlineFor == 0) {
            _offlineFor = _random.Range(3, 80);
            Trace(Format("offline for {0} events", _offlineFor));
            Network::SetOffline(true);
            _driver.Wait(FrameLoop::StepSeconds);
        }
    } else if (roll < 950) {
        static const QList<double> jumps = {30, 5 * 60, 3600, 6 * 3600, 86400, 3 * 86400};
        // The factor spreads each jump from half its length to about twice: 3600 with a draw of 15
        // moves the clock by 5400 s.
        const double seconds = _random.Pick(jumps) * _random.Range(5, 20) / 10.0;
        Trace(Format("clock +{0}", qRound64(seconds)));
        Clock::Shift(TimeSpan::FromSeconds(seconds));
        _driver.Wait(FrameLoop::StepSeconds);
    } else if (HandIsReady()) {
        // A whole round now and then, so that matches end and what follows them is reached.
        Trace("autoplay 1");
        int played = 0;
        (void)_driver.Autoplay(1, played);
    } else {
        TapSomething(screen);
    }
}

} // namespace

MonkeyReport Monkey::RunLife(const MonkeyLife& plan)
{
    // The clock and the seeds have to be set before Play starts the game, which may read both. A
    // time that is empty or cannot be parsed leaves the clock alone.
    if (!plan.now.isEmpty())
        if (const auto now = DateTime::Parse(plan.now))
            Clock::UseVirtualTime(now->ToUniversalTime());
    Random::FixSeeds(LifeSeed(plan.seed, plan.life));
    Life life(plan);
    playing = &life;
    // The subscription belongs to the process and outlives the life, so the handler goes through
    // `playing` instead of holding on to the local.
    Faults::OnFault().Subscribe(Owner::Process(), [](const QString& fault) {
        if (playing)
            playing->Fault(fault);
    });
    MonkeyReport report = life.Play();
    playing = nullptr;
    return report;
}

MonkeyReport Monkey::ReportOfLaunch(const MonkeyLife& life, bool exitedNormally, int exitCode,
                                    const QString& errorOutput)
{
    // A report that can be read is taken as this life's own, which holds because the launcher
    // removes the old file first.
    if (const auto written = Files::Read(life.report))
        if (auto report = TryFromJson<MonkeyReport>(*written)) {
            // A life with problems exits with 1 by design, so a bad exit code is news only when
            // the report lists none, as when something fails during shutdown.
            if (!exitedNormally || (exitCode != 0 && report->problems.isEmpty()))
                report->problems.append(Format("seed {0}, life {1}: the game ended badly after its last event "
                                               "(exit {2})",
                                               life.seed, life.life, exitCode));
            return *report;
        }
    // It crashed: the trace tells how far it got.
    MonkeyReport report;
    QStringList lines;
    if (const auto trace = Files::Read(life.trace))
        lines = QString::fromUtf8(*trace).split('\n', Qt::SkipEmptyParts);
    // With a first event of 300 and a last line that starts with 312, the life played 13 events.
    // The lower bound of 1 covers a life that died before it wrote a line.
    const int last = lines.isEmpty() ? life.firstEvent : lines.last().section(' ', 0, 0).toInt();
    report.events = std::max(1, last - life.firstEvent + 1);
    report.lives = 1;
    // The time of the crash is not known, so the next life starts at the same time as this one
    // did.
    report.clock = life.now;
    // The sanitizers' report starts with the fault and its stack; otherwise the last words are the telling ones.
    int start = -1;
    // Finds the earliest of the marks, whichever kind it is, because later reports often only
    // follow from the first.
    for (const char* mark : {"ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer"})
        if (const int at = int(errorOutput.indexOf(mark)); at >= 0 && (start < 0 || at < start))
            start = at;
    const QString said = start >= 0 ? errorOutput.mid(start, 4000) : errorOutput.right(3000);
    // The last 8 trace lines go in, or all of them when there are fewer.
    report.problems.append(Format("seed {0}, event {1}, life {2}: a crash (exit {3}) after {4}; {5}", life.seed, last,
                                  life.life, exitCode, lines.mid(std::max(0, int(lines.size()) - 8)).join("; "), said));
    return report;
}

MonkeyReport Monkey::RunLives(MonkeyLife plan, const std::function<MonkeyReport(const MonkeyLife&)>& launch)
{
    MonkeyReport total;
    const int events = plan.events;
    quint64 digest = 14695981039346656037ull;
    // Each life is offered all that is left. Of 1000 events, a life that quits after 420 leaves
    // the next one first event 420 and 580 to play.
    for (plan.life = 0; total.events < events; ++plan.life) {
        MonkeyLife life = plan;
        life.firstEvent = total.events;
        life.events = events - total.events;
        const MonkeyReport report = launch(life);
        // Counting at least one event per life is what makes the loop end.
        total.events += std::max(1, report.events);
        total.lives += 1;
        total.quits += report.quits;
        total.problems += report.problems;
        digest = Fnv(digest, report.digest.toUtf8());
        // An empty clock keeps the last one known, so that time does not fall back between lives.
        if (!report.clock.isEmpty())
            plan.now = report.clock;
        total.clock = plan.now;
    }
    total.digest = QString::number(digest, 16);
    return total;
}

QProcessEnvironment Monkey::EnvironmentOfLife()
{
    // Starts from this process's own environment, so that paths and sanitizer options reach the
    // life as well.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_HASH_SEED", "0");
    return environment;
}

// Upper and lower case are alike; any other name gives nullopt, which the caller has to treat as
// an error.
std::optional<MonkeyProfile> Monkey::ProfileKind(const QString& name)
{
    if (name.compare("new", Qt::CaseInsensitive) == 0)
        return MonkeyProfile::New;
    if (name.compare("advanced", Qt::CaseInsensitive) == 0)
        return MonkeyProfile::Advanced;
    return std::nullopt;
}
