/*
 * Turns command lines or direct C++ calls into mouse and key events on the game's window, and
 * reads the item tree back as JSON. Run checks a line's words, calls the matching method and folds
 * exceptions and new faults into one answer. The input methods step frames after their events, so
 * the game has reacted when they return. Match play builds on them: Autoplay asks BestWord for a
 * word, PlayWord picks the row, Spell taps the tiles and TapRowPoints commits, with progress read
 * from the match model. Only Run records failures, so C++ callers must check what they get back.
 */
#include "Driver.h"

#include <QPointer>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Faults.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Texts.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Headless.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "game/dictionary/DictionaryManager.h"
#include "game/rules/MatchConfiguration.h"
#include "game/rules/MatchModel.h"
#include "game/rules/TileUtil.h"
#include "match/scene/Controller.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "match/screens/card/ScoreLineSprite.h"
#include "match/screens/tiles/TileCanvasScript.h"
#include "match/screens/tiles/TileSprite.h"
#include "platform/Network.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QTextDocumentFragment>

namespace {

struct Seen {
    QString name;
    // Holds x, y, width and height in that order, in stage coordinates rounded to whole numbers.
    QList<int> rect;

    void Members(JsonMembers& member)
    {
        member("name", name);
        member("rect", rect);
    }
};

struct TextSeen {
    // Holds the text as ShownText gives it, without markup, so it can be passed back unchanged as
    // a target for tap or until.
    QString text;
    QList<int> rect;

    void Members(JsonMembers& member)
    {
        member("text", text);
        member("rect", rect);
    }
};

struct Screen {
    bool ok = true;
    QString scene;
    // Popup and slide keep these starting values when the managers are absent or have nothing to
    // show.
    QString popup = "";
    QString slide = "";
    QList<TextSeen> texts;
    QList<Seen> tappables;

    void Members(JsonMembers& member)
    {
        member("ok", ok);
        member("scene", scene);
        member("popup", popup);
        member("slide", slide);
        member("texts", texts);
        member("tappables", tappables);
    }
};

struct Answer {
    bool ok = true;
    QString error;

    void Members(JsonMembers& member)
    {
        member("ok", ok);
        // Autoplay also puts its round count here with ok true, so read ok, not the presence of
        // this field, to tell success.
        member("error", error, JsonFlag::OmitDefault);
    }
};

/// Seen by a player: shown, not see-through, and at least partly on the stage.
bool IsShown(const QQuickItem* item)
{
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    double opacity = 1;
    // Opacity multiplies down the item tree, so an opaque child of a faded parent is faded too:
    // 0.2 inside 0.2 gives 0.04, which falls under the limit below.
    for (const QQuickItem* each = item; each; each = each->parentItem())
        opacity *= each->opacity();
    return opacity > 0.05 && ScreenRect(item).intersects(QRectF(0, 0, Stage::Width, Stage::Height()));
}

QList<int> RectOf(const QQuickItem* item)
{
    const QRect rect = ScreenRect(item).toRect();
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// Goes by class name because QQuickText is a private Qt class. The walk up the superclasses is
// needed because a QML type built on Text has a class name of its own.
bool IsText(const QQuickItem* item)
{
    for (const QMetaObject* type = item->metaObject(); type; type = type->superClass())
        if (qstrcmp(type->className(), "QQuickText") == 0)
            return true;
    return false;
}

QString ShownText(const QQuickItem* item)
{
    // Read through the property system, since the item is only known here as a QQuickItem.
    const QString text = item->property("text").toString();
    if (item->property("textFormat").toInt() == 0 /* PlainText */)
        return text.simplified();
    // Every other format is read as HTML, which drops tags and resolves entities; simplified then
    // turns line breaks and runs of spaces into single spaces. Find compares targets with this
    // form.
    return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
}

/// A pointer area's name is its own, or else that of the nearest item above it that has one.
QString NameOf(const QQuickItem* area)
{
    for (const QQuickItem* item = area; item; item = item->parentItem())
        if (!item->objectName().isEmpty())
            return item->objectName();
    return {};
}

// A disabled area does not count even when it is drawn, so waiting for an area by its name also
// waits until it can be used.
bool IsTappable(const PointerArea* area)
{
    return area->isEnabled() && IsShown(area);
}

// Collects items in the order ForEachItem visits them, which Find depends on when it takes the
// last. The test alone decides what gets in, so callers put IsShown or IsTappable into it
// themselves.
QList<QQuickItem*> Shown(const std::function<bool(QQuickItem*)>& test)
{
    QList<QQuickItem*> found;
    ForEachItem(Stage::Root(), [&](QQuickItem* item) {
        if (test(item))
            found.append(item);
    });
    return found;
}

/// Lays the scene out as the next drawn frame shows it: on the virtual clock frames pass faster than the window
/// draws, and a player sees and taps what is drawn, such as a column that closed up over a row hidden since.
void LayOutAsDrawn()
{
    // The picture is thrown away; the grab is made for the layout pass that comes with rendering a
    // frame. A window that is not exposed is skipped, and its items are then read with the
    // geometry they have.
    if (QQuickWindow* window = Stage::Window(); window && window->isExposed())
        (void)window->grabWindow();
}

// Does no layout pass itself. The caller runs LayOutAsDrawn first, which lets Look take its texts
// and its tappables from one and the same layout.
QList<std::pair<QString, QRectF>> TappablesAsLaidOut()
{
    QList<std::pair<QString, QRectF>> tappables;
    for (QQuickItem* item : Shown([](QQuickItem* item) {
             const auto* area = qobject_cast<PointerArea*>(item);
             return area && IsTappable(area);
         }))
        tappables.append({NameOf(item), QRectF(ScreenRect(item).toRect())});
    return tappables;
}

// Mouse events carry window coordinates, while the rest of the driver works in those of the stage
// root.
QPointF InWindow(QPointF stagePoint)
{
    return Stage::Root()->mapToScene(stagePoint);
}

// The buttons argument is the state after the event: left for a press or a held move, none for a
// release. Delivery is immediate, but no frame is stepped here, so callers wait afterwards. The
// window must exist.
void SendMouse(QEvent::Type type, QPointF stagePoint, Qt::MouseButtons buttons)
{
    QQuickWindow* window = Stage::Window();
    const QPointF at = InWindow(stagePoint);
    // A move names no button of its own (only the buttons held): one that named the left button would read as a
    // fresh press, which a list that watches its cards' presses takes as the start of a new drag on every move.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The window itself receives the event, so its local and scene positions are the same point.
    QMouseEvent event(type, at, at, window->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &event);
}

QByteArray Failed(const QString& error)
{
    return ToJson(Answer{false, error});
}

} // namespace

/// The buttons that take a reward or move a popup on, in the order a player prefers them.
const QStringList RewardButtons = {"claimDailyReward",
                                   "claimAllLeaderboards",
                                   "claimLeaderboardBlast",
                                   "claimLeaderboard",
                                   "claimSeasonalReward",
                                   "chestCollect",
                                   "level_up_collect",
                                   "level_up_continue",
                                   "open",
                                   "claim",
                                   "checkpointIntroOk",
                                   "keepProgress",
                                   "rateLater",
                                   "continue",
                                   "ok",
                                   "Collect",
                                   "Continue",
                                   "OK",
                                   "Got it"};

// Quotes only switch whether a space ends the word: tap "Got it" gives the two words tap and Got
// it. Quote marks never reach the result, there is no escape for them, and an unclosed one runs to
// the end of the line.
QStringList SplitCommand(const QString& line)
{
    QStringList words;
    QString word;
    // The second flag says that a word has begun, so that runs of spaces add no empty words.
    bool quoted = false, any = false;
    for (const QChar character : line) {
        if (character == '"') {
            quoted = !quoted;
            // Set by the quote itself, so two quotes with nothing between them still give a word,
            // an empty one.
            any = true;
        } else if (character.isSpace() && !quoted) {
            if (any)
                words.append(word);
            word.clear();
            any = false;
        } else {
            word += character;
            any = true;
        }
    }
    // The last word has no space after it to end it.
    if (any)
        words.append(word);
    return words;
}

bool Driver::IsSound() const
{
    // Takes the total number of faults, so one reported between commands counts here too, while
    // Run blames a command only for faults that came up during it.
    return !_failed && Faults::Count() == 0;
}

QByteArray Driver::Run(const QString& line)
{
    const QStringList words = SplitCommand(line);
    // A blank line succeeds, does nothing and leaves the failure state as it was.
    if (words.isEmpty())
        return ToJson(Answer{});
    const QString command = words[0];
    // Used only inside the try below, as an argument of the call that acts, so a bad number stops
    // the command before it does anything: tap 10 x sends no press.
    const auto number = [&](int index) {
        bool isNumber = false;
        const double value = words.value(index).toDouble(&isNumber);
        if (!isNumber)
            throw Exception(Format("{0} wants a number", command));
        return value;
    };
    // A branch that leaves this empty gets the plain answer made from ok at the end.
    QByteArray answer;
    bool ok = true;
    try {
        const int faults = Faults::Count();
        // Each branch tests the word count along with the name, so a known command with too many
        // or too few words ends up as an unknown command.
        if (command == "look" && words.size() == 1) {
            answer = Look();
        } else if (command == "tap" && words.size() == 3) {
            ok = TapAt({number(1), number(2)});
        } else if (command == "tap" && words.size() == 2) {
            ok = Tap(words[1]);
            answer = ok ? QByteArray() : Failed("nothing to tap is called or shows " + words[1]);
        } else if (command == "drag" && words.size() == 5) {
            Drag({number(1), number(2)}, {number(3), number(4)});
        } else if (command == "type" && words.size() >= 2) {
            // Works on the raw line rather than the split words, so runs of spaces inside the text
            // survive. Trimming comes before the quotes are removed, which keeps spaces that stand
            // just inside them.
            Type(line.section(' ', 1).trimmed().remove('"'));
        } else if (command == "back" && words.size() == 1) {
            Back();
        } else if (command == "wait" && words.size() == 2) {
            Wait(number(1));
        } else if (command == "until" && (words.size() == 2 || words.size() == 3)) {
            // The limit is 10 seconds when the command names none.
            ok = Until(words[1], words.size() == 3 ? number(2) : 10);
            answer = ok ? QByteArray() : Failed(words[1] + " did not show up");
        } else if (command == "shot" && words.size() == 2) {
            ok = Shot(words[1]);
        } else if (command == "resize" && words.size() == 3) {
            ok = Resize(QSize(int(number(1)), int(number(2))));
            answer = ok ? QByteArray() : Failed("resize wants a width and a height in pixels");
        } else if (command == "offline" && words.size() == 2 && (words[1] == "on" || words[1] == "off")) {
            Network::SetOffline(words[1] == "on");
            // One frame is stepped so that the answer comes after the game has run with the new
            // state.
            Wait(FrameLoop::StepSeconds);
        } else if ((command == "pause" || command == "resume") && words.size() == 1) {
            Application::SetPaused(command == "pause");
            Wait(FrameLoop::StepSeconds);
        } else if (command == "word" && (words.size() == 2 || words.size() == 3)) {
            // Rows count from 1 in the command and from 0 in C++: word cat 2 plays into index 1.
            // Without a row, or with 0, the value is -1 and PlayWord takes the first free row that
            // is long enough.
            const QString error = PlayWord(words[1], words.size() == 3 ? int(number(2)) - 1 : -1);
            ok = error.isEmpty();
            answer = ok ? QByteArray() : Failed(error);
        } else if (command == "autoplay" && (words.size() == 1 || words.size() == 2)) {
            int played = 0;
            // Without a number, -1 plays on until the match is over.
            const QString error = Autoplay(words.size() == 2 ? int(number(1)) : -1, played);
            ok = error.isEmpty();
            answer = ok ? ToJson(Answer{true, Format("played {0} rounds", played)}) : Failed(error);
        } else if (command == "clock" && words.size() == 2 && words[1].startsWith('+')) {
            // The plus is required, so the clock can only be moved forward; the number is parsed
            // with its sign, and clock +90 shifts by 90 seconds.
            Clock::Shift(TimeSpan::FromSeconds(number(1)));
            Wait(FrameLoop::StepSeconds);
        } else {
            answer = Failed("unknown command: " + line.trimmed());
            ok = false;
        }
        // A command that did its work still fails if a fault came up meanwhile. Testing ok first
        // keeps the more exact message of a command that had already failed.
        if (ok && Faults::Count() > faults) {
            answer = Failed("a fault was reported: see the log");
            ok = false;
        }
    } catch (const std::exception& error) {
        answer = Failed(QString::fromUtf8(error.what()));
        ok = false;
    }
    // Sticks once set: no later success clears it, so IsSound can be asked once at the end of a
    // run.
    _failed = _failed || !ok;
    if (answer.isEmpty())
        answer = ToJson(Answer{ok, ok ? QString() : command + " failed"});
    return answer;
}

QByteArray Driver::Look() const
{
    LayOutAsDrawn();
    Screen screen;
    screen.scene = Scenes::ActiveName() + "";
    if (const PopupManager* popups = PopupManager::Existing(); popups && popups->HasPopup())
        screen.popup = EnumName(popups->CurrentPopupType());
    if (const SlidesScript* slides = SlidesScript::getInstance(); slides && !slides->isEmpty())
        screen.slide = EnumName(slides->CurrentSlideType());
    // Texts come in tree order, and those left empty after simplifying are skipped.
    for (QQuickItem* item : Shown([](QQuickItem* item) { return IsText(item) && IsShown(item); }))
        if (const QString text = ShownText(item); !text.isEmpty())
            screen.texts.append({text, RectOf(item)});
    // The rectangles are already rounded, so the casts to int cut nothing off.
    for (const auto& [name, rect] : TappablesAsLaidOut())
        screen.tappables.append({name, {int(rect.x()), int(rect.y()), int(rect.width()), int(rect.height())}});
    return ToJson(screen);
}

QList<std::pair<QString, QRectF>> Driver::Tappables() const
{
    LayOutAsDrawn();
    return TappablesAsLaidOut();
}

// Names win over texts: a shown text is tried only when no tappable area has the target as its
// name. A match by text gives the text item, not the area around it, which is enough for Tap since
// it presses at the item's centre. No layout pass is made here.
QQuickItem* Driver::Find(const QString& target) const
{
    // The last found is drawn last, so it is the one on top.
    const auto areas = Shown([&](QQuickItem* item) {
        const auto* area = qobject_cast<PointerArea*>(item);
        return area && IsTappable(area) && NameOf(item) == target;
    });
    if (!areas.isEmpty())
        return areas.last();
    const auto texts =
        Shown([&](QQuickItem* item) { return IsText(item) && IsShown(item) && ShownText(item) == target; });
    return texts.isEmpty() ? nullptr : texts.last();
}

bool Driver::Tap(const QString& target)
{
    LayOutAsDrawn();
    // Frames run while this is held and may delete the item, for example when its popup closes;
    // the QPointer then turns null, which is why it is tested again after each wait.
    QPointer<QQuickItem> item = Find(target);
    if (!item)
        return false;
    // A button that is still sliding or growing in would take the press in one
    // place and the release in another, so wait for it to hold still first.
    QPointF centre = ScreenCentre(item);
    // A target at rest costs one frame. One that never rests is tapped where it was last seen
    // after 60 frames, so an endless animation cannot hang the command.
    for (int frame = 0; frame < 60 && item; ++frame) {
        Wait(FrameLoop::StepSeconds);
        if (!item)
            return false;
        const QPointF now = ScreenCentre(item);
        const bool still = now == centre;
        centre = now;
        if (still)
            break;
    }
    return item && TapAt(centre);
}

// The result is true whether or not anything took the press; it is there so that a tap can end a
// condition, as in Tap and TapRowPoints.
bool Driver::TapAt(QPointF stagePoint)
{
    Press(stagePoint);
    Release(stagePoint);
    return true;
}

// Leaves the button held down, so a Release has to follow before the next press.
void Driver::Press(QPointF stagePoint)
{
    SendMouse(QEvent::MouseButtonPress, stagePoint, Qt::LeftButton);
    // Lets the game run a frame with the button down, so that press and release do not fall into
    // the same frame.
    Wait(FrameLoop::StepSeconds);
}

void Driver::Release(QPointF stagePoint)
{
    SendMouse(QEvent::MouseButtonRelease, stagePoint, Qt::NoButton);
    Wait(FrameLoop::StepSeconds);
}

void Driver::Drag(QPointF from, QPointF to)
{
    // The path is cut into equal moves with a frame after each: a drag 120 wide moves by 10 per
    // frame. The last move already lies on the end point, so the release brings no jump.
    constexpr int Steps = 12;
    SendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    Wait(FrameLoop::StepSeconds);
    for (int step = 1; step <= Steps; ++step) {
        SendMouse(QEvent::MouseMove, from + (to - from) * step / Steps, Qt::LeftButton);
        Wait(FrameLoop::StepSeconds);
    }
    SendMouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    Wait(FrameLoop::StepSeconds);
}

void Driver::Type(const QString& text)
{
    for (const QChar character : text) {
        // Qt's key codes for Latin letters are those of the capitals, so a small a goes out with
        // the code of A and with a as its text. No Shift is reported for capitals.
        const int key = character.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QGuiApplication::sendEvent(Stage::Window(), &press);
        QGuiApplication::sendEvent(Stage::Window(), &release);
    }
    // One frame serves the whole text, as the events themselves are delivered at once.
    Wait(FrameLoop::StepSeconds);
}

// The back key is sent as Escape, pressed and released before the one frame that follows.
void Driver::Back()
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QGuiApplication::sendEvent(Stage::Window(), &press);
    QGuiApplication::sendEvent(Stage::Window(), &release);
    Wait(FrameLoop::StepSeconds);
}

void Driver::Wait(double seconds)
{
    // Time is rounded to whole frames: 2.4 steps run 2 frames. Zero, negative or very short times
    // still run one, which the input methods need for the game to react.
    for (qint64 frame = std::max<qint64>(1, qRound64(seconds / FrameLoop::StepSeconds)); frame > 0; --frame)
        FrameLoop::Step();
}

bool Driver::Until(const QString& target, double seconds)
{
    // Finding a target does not mean it has stopped moving; Tap does that waiting itself.
    return Headless::RunUntil([&] { return Find(target) != nullptr; }, seconds);
}

bool Driver::TapInTurn(const QStringList& targets, double seconds)
{
    for (const QString& target : targets)
        if (!Until(target, seconds) || !Tap(target))
            return false;
    return true;
}

bool Driver::Shot(const QString& file) const
{
    QQuickWindow* window = Stage::Window();
    // Saving does not create folders, so the path is made first. The picture format follows the
    // file's suffix, and an unknown suffix makes the save fail.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return window && window->grabWindow().save(file);
}

bool Driver::Resize(QSize size)
{
    QQuickWindow* window = Stage::Window();
    // QSize counts as empty when either side is zero or less, so 0 by 600 is refused before the
    // window is touched.
    if (!window || size.isEmpty())
        return false;
    window->resize(size);
    // Gives the scene a frame to follow the new size before anything is read or tapped.
    Wait(FrameLoop::StepSeconds);
    return true;
}

// Playing the match.

namespace {

using MatchModel = MatchMain::Model;

// Gives stage coordinates, as TapAt takes them. Mapping the middle point keeps it right for scaled
// or turned items.
QPointF CentreOf(const QQuickItem* item)
{
    return item->mapToItem(Stage::Root(), QPointF(item->width() / 2, item->height() / 2));
}

// Matches by the address of the tile data, so two tiles with the same letter are not mixed up.
// Null when the tile canvas or the sprite does not exist at the moment.
TileSprite* SpriteOf(const TileData* tile)
{
    MatchMain::TileCanvasScript* tiles = MatchMain::TileCanvasScript::getInstance();
    if (!tiles)
        return nullptr;
    for (const QPointer<TileSprite>& sprite : tiles->TileSprites())
        if (sprite && sprite->tileData() == tile)
            return sprite;
    return nullptr;
}

/// The hand can be played: our turn, dealt, and no animation holds the board.
bool ReadyForOurWord()
{
    MatchMain::Controller* controller = MatchMain::Controller::getInstance();
    if (!controller || !controller->IsStarted())
        return false;
    MatchModel& model = MatchModel::getInstance();
    // The tray is tested for being empty on its own because all_of is true for an empty list. Each
    // tile must have its sprite since Spell plays by tapping them.
    return model.matchState == MatchModel::MatchState::active && model.IsItMyGo() &&
           model.roundStage == MatchModel::RoundStage::swapping && model.lockState == MatchModel::LockState::unlocked &&
           !model.GetTrayTiles().isEmpty() &&
           std::ranges::all_of(model.GetTrayTiles(), [](const TileData* tile) { return SpriteOf(tile) != nullptr; });
}

bool MatchOver()
{
    // A missing controller counts as the end too, so waiting loops stop when the match scene has
    // gone. It is tested first, before the model's state is read.
    return !MatchMain::Controller::getInstance() ||
           MatchModel::getInstance().matchState == MatchModel::MatchState::complete;
}

/// The free swaps left in this match: a swap is free while the match's swap costs say nothing.
int FreeSwapsLeft()
{
    const MatchModel& model = MatchModel::getInstance();
    const auto config = Global::Model::getInstance().currentMatchConfig();
    // Without costs from the match, 0, 0, 10 stands in, which makes two swaps free: after one swap
    // one is left, and after three the result is -1. Callers therefore test for more than zero.
    const QList<int> costs = config && !config->SwapCost().isEmpty() ? config->SwapCost() : QList<int>{0, 0, 10};
    return int(costs.count(0)) - model.swapsUsed;
}

/// The best word of the hand for a free row, by the game's own word search and scoring; empty when none fits.
/// Aiming for every row (`allRows`), a player who can still fill every row to its end (which pays the all-rows
/// bonus) plays only a word that fills its row, the longest row first, and swaps while a swap is free and no word
/// fills a row (`swapInstead`).
QString BestWord(int& bestRow, bool allRows, bool& swapInstead)
{
    MatchModel& model = MatchModel::getInstance();
    swapInstead = false;
    // Letters on the rack count as part of the hand, because Spell puts them back before it builds
    // a word.
    QString letters;
    for (TileData* tile : model.GetTrayTiles())
        letters += tile->letter();
    for (TileData* tile : model.GetRackTiles())
        letters += tile->letter();
    const auto config = Global::Model::getInstance().currentMatchConfig();
    // In a daily challenge a word must fill its row exactly and must not have been played before,
    // and the all-rows bonus is not aimed for.
    const bool daily = config && config->GameType() == EventGameType::DailyChallenge;
    const QStringList played = model.GetPlayedWords(1);
    const QStringList words = DictionaryManager::getInstance().FindDisplayAllMatchingWords(
        letters, DictionaryManager::WordListType::standard);
    const bool forTheBonus = allRows && !daily && model.dicareeBonus() > 0 && model.CanAchieveBonus(1);
    QString best;
    // Starts below zero so that a word worth no points still beats having none.
    int bestScore = -1;
    bool bestFills = false;
    // Stays -1 exactly when no word is found.
    bestRow = -1;
    for (int row = 0; row < model.scoreLines1().size(); ++row) {
        const ScoreLineData& line = model.scoreLines1()[row];
        if (line.lineState() == ScoreLineData::LineState::used)
            continue;
        for (const QString& word : words) {
            // Words longer than the row are passed over; shorter ones stay candidates outside a
            // daily challenge.
            if (word.size() > line.maxLetterCount() ||
                (daily && (word.size() != line.maxLetterCount() || played.contains(word, Qt::CaseInsensitive))))
                continue;
            const bool fills = word.size() == line.maxLetterCount();
            const int points =
                TileUtil::GetPointsValueWithBonuses(word, line.bonuses(), model.GetCurrentRoundMultiplier());
            // A full row counts towards the all-rows bonus: it is worth a little more than its points, and for a
            // player who goes for the bonus a long row filled now is worth more than a short one, which a later
            // hand fills more easily.
            const int score = points + (fills ? (forTheBonus ? 10 * line.maxLetterCount() : 10) : 0);
            // Going for the bonus, a word that fills its row beats any that does not.
            const bool better = forTheBonus && fills != bestFills ? fills : score > bestScore;
            // Going for the bonus, a 5-letter fill worth 8 scores 8 + 50 = 58 and beats a 3-letter
            // fill worth 20, which scores 20 + 30 = 50. Otherwise they score 18 and 30, and the
            // short one wins. On a tie the earlier row and word stay, since a higher score is
            // needed.
            if (better) {
                bestScore = score;
                best = word;
                bestRow = row;
                bestFills = fills;
            }
        }
    }
    // A free swap is worth taking while the hand fills no row: the start of a long word stays on the rack.
    if (allRows && !daily && !bestFills && FreeSwapsLeft() > 0 && !model.GetTrayTiles().isEmpty())
        swapInstead = true;
    // The word is given even when a swap is advised, so Autoplay can fall back on it if the swap
    // does not go through.
    return best;
}

/// The letters to keep on the rack over a swap, for the longest free row: the longest word of the hand that leaves
/// two letters or more of the row to the new tiles, so that they can finish it.
QString LettersToKeep()
{
    MatchModel& model = MatchModel::getInstance();
    // Stays 0 when no row is free; no word then passes the length test below and nothing is kept.
    int longest = 0;
    for (const ScoreLineData& line : model.scoreLines1())
        if (line.lineState() != ScoreLineData::LineState::used)
            longest = std::max(longest, line.maxLetterCount());
    QString letters;
    for (TileData* tile : model.GetTrayTiles())
        letters += tile->letter();
    for (TileData* tile : model.GetRackTiles())
        letters += tile->letter();
    QString keep;
    // With a longest free row of 7, words of up to 5 letters qualify. The first of the greatest
    // length is kept, and the result is empty when none is short enough.
    for (const QString& word : DictionaryManager::getInstance().FindDisplayAllMatchingWords(
             letters, DictionaryManager::WordListType::standard))
        if (word.size() <= longest - 2 && word.size() > keep.size())
            keep = word;
    return keep;
}

} // namespace

void Driver::CloseWhatCovers()
{
    // The count is bounded so that something that will not close cannot hold the driver forever.
    // Callers have to check for themselves whether the board is free afterwards.
    for (int i = 0; i < 8; ++i) {
        const PopupManager* popups = PopupManager::Existing();
        const bool popup = popups && popups->HasPopup();
        if (!popup && !TutorialManager::IsGuidanceRunning())
            return;
        // The Lettaro meter's hint points at the meter and waits for a tap on it.
        if (!popup && Look().contains(Translate("hint_lettaro_meter").toUtf8()) && Tap("LettaroInfo")) {
            // Gives the tap time to work before the next turn looks again.
            Wait(1);
            continue;
        }
        bool tapped = false;
        // One button is tapped per turn, the first in this order that is on screen. If that tap
        // fails, the others are not tried and the back key is used.
        for (const char* close : {"Collect", "Continue", "OK", "Close", "Got it", "LettaroTutorialNext", "next"})
            if (Find(close)) {
                tapped = Tap(close);
                break;
            }
        if (!tapped)
            Back();
        // Lets the popup finish closing, so the next turn does not act on one that is already on
        // its way out.
        Wait(0.5);
    }
}

QString Driver::Spell(const QString& word)
{
    MatchModel& model = MatchModel::getInstance();
    // Accepts every state but locked, which is weaker than the unlocked state that PlayWord waits
    // for before it taps the row.
    const auto unlocked = [&] { return model.lockState != MatchModel::LockState::locked; };
    // Whatever lies on the rack goes back first.
    for (TileData* tile : model.GetRackTiles())
        if (TileSprite* sprite = SpriteOf(tile)) {
            TapAt(CentreOf(sprite));
            Headless::RunUntil(unlocked, 5);
        }
    // All letters are matched to tiles before the first one is tapped, so a missing letter is
    // reported without a half-built word on the rack. Tiles already chosen are passed over: a word
    // with two Os needs two O tiles.
    QList<TileData*> chosen;
    for (const QChar letter : word.toUpper()) {
        TileData* found = nullptr;
        for (TileData* tile : model.GetTrayTiles())
            if (!chosen.contains(tile) && tile->letter().toUpper() == letter) {
                found = tile;
                break;
            }
        if (!found)
            return Format("the letter {0} of {1} is not in hand", QString(letter), word);
        chosen.append(found);
    }
    for (TileData* tile : chosen) {
        // Looked up anew for each tap, because frames run in between and a sprite may have been
        // replaced since.
        TileSprite* sprite = SpriteOf(tile);
        if (!sprite)
            return "a tile of the hand has no sprite";
        if (!Headless::RunUntil(unlocked, 5))
            return "the board stays locked";
        TapAt(CentreOf(sprite));
    }
    // Success is read from the model's word, not assumed from the taps. Both sides are put in
    // capitals, so the case of the argument does not matter.
    if (!Headless::RunUntil([&] { return unlocked() && model.GetCurrentBuildWord().toUpper() == word.toUpper(); }, 5))
        return "the rack does not show " + word;
    return {};
}

bool Driver::TapRowPoints(int row)
{
    MatchModel& model = MatchModel::getInstance();
    MatchMain::ScoreCardCanvasScript* card = MatchMain::ScoreCardCanvasScript::getInstance();
    if (!card || row < 0 || row >= model.scoreLines1().size())
        return false;
    // Takes the address of the line inside the model's own list, not of a copy, to name the row to
    // the card.
    MatchMain::ScoreLineSprite* lineSprite = card->FindScoreLineSprite(&model.scoreLines1()[row]);
    QQuickItem* button = lineSprite ? lineSprite->findChild<QQuickItem*>("ScoreButton") : nullptr;
    return button && TapAt(CentreOf(button));
}

QString Driver::PlayWord(const QString& word, int row)
{
    // Each turn clears what covers the board and then gives the game up to a second, so a long
    // wait for the other player's move or an animation is covered but still ends.
    for (int i = 0; i < 60 && !ReadyForOurWord(); ++i) {
        CloseWhatCovers();
        (void)Headless::RunUntil(ReadyForOurWord, 1);
    }
    // When the hand was ready at once the loop did not run, and this is the first closing. It
    // steps frames, so readiness is tested again after it.
    CloseWhatCovers();
    if (!ReadyForOurWord())
        return "the hand is not ready to play";
    MatchModel& model = MatchModel::getInstance();
    ScoreLineData* line = nullptr;
    // Takes the first free row that can hold the word, not the one that pays most.
    if (row < 0) {
        for (ScoreLineData& candidate : model.scoreLines1())
            if (candidate.lineState() != ScoreLineData::LineState::used && candidate.maxLetterCount() >= word.size()) {
                line = &candidate;
                break;
            }
    } else if (row < model.scoreLines1().size()) {
        line = &model.scoreLines1()[row];
    }
    if (!line || line->lineState() == ScoreLineData::LineState::used)
        return "no free row for " + word;

    if (const QString error = Spell(word); !error.isEmpty())
        return error;
    // Spell returns as soon as the rack shows the word, when the board may not be fully unlocked
    // yet.
    if (!Headless::RunUntil([&] { return model.lockState == MatchModel::LockState::unlocked; }, 5))
        return "the rack does not show " + word;

    // The number of rounds in the report is the proof that the word was played; it has to be read
    // before the tap.
    const int roundsBefore = int(Global::Model::getInstance().currentMatchReport()->RoundData1.size());
    // Turns the pointer back into an index, so a searched row and a given row take the same path.
    if (!TapRowPoints(int(line - model.scoreLines1().data())))
        return "the row has no points block to tap";
    if (!Headless::RunUntil(
            [&] {
                // Fetched again at every check, as the report can change while frames run. If it
                // has gone, the match is taken to have ended with this word.
                const auto report = Global::Model::getInstance().currentMatchReport();
                return !report || report->RoundData1.size() > roundsBefore;
            },
            5))
        return "tapping the row did not play " + word;
    return {};
}

QString Driver::Autoplay(int rounds, int& played, bool allRows)
{
    played = 0;
    while (rounds < 0 || played < rounds) {
        // Popups that a round opens (a won chest) are closed as a player would.
        bool back = false;
        for (int second = 0; second < 120 && !back; ++second) {
            // Waits a second at a time and closes things only when that second brought neither our
            // turn nor the end, up to 120 tries.
            back = Headless::RunUntil([] { return MatchOver() || ReadyForOurWord(); }, 1);
            if (!back)
                CloseWhatCovers();
        }
        if (!back)
            return "the match did not come back to us";
        // Reaching the end is a success only when no number of rounds was asked for: asked for 5
        // in a match with 3 left, this gives an error after 3.
        if (MatchOver())
            return rounds < 0 ? QString() : Format("the match ended after {0} rounds", played);
        int row = -1;
        bool swapInstead = false;
        const QString word = BestWord(row, allRows, swapInstead);
        if (swapInstead) {
            MatchModel& model = MatchModel::getInstance();
            // A rise in this count shows that the swap went through; the tap alone does not.
            const int swapsBefore = model.swapsUsed;
            // The tiles on the rack stay over a swap: the start of a long word is kept.
            if (const QString keep = LettersToKeep(); !keep.isEmpty())
                (void)Spell(keep);
            QQuickItem* swap = Find("SwapButton");
            // If the swap cannot be made or does not register within 2 seconds, control falls
            // through and the best word, if there is one, is played after all.
            if (swap && swap->isEnabled()) {
                TapAt(CentreOf(swap));
                if (Headless::RunUntil([&] { return model.swapsUsed > swapsBefore; }, 2))
                    continue;
            }
        }
        if (word.isEmpty()) {
            // This swap is made with or without allRows, does not ask whether it is free and puts
            // no letters on the rack first. After it the loop starts over with the new hand.
            QQuickItem* swap = Find("SwapButton");
            MatchModel& model = MatchModel::getInstance();
            const int swapsBefore = model.swapsUsed;
            if (swap && swap->isEnabled()) {
                TapAt(CentreOf(swap));
                if (Headless::RunUntil([&] { return model.swapsUsed > swapsBefore; }, 2))
                    continue;
            }
            // Nothing fits and no free swap is left: the round is skipped from the menu.
            if (!Tap("MenuButton") || !Until("SkipButton", 3) || !Tap("SkipButton"))
                return "nothing fits the hand, and the round cannot be skipped";
        } else if (const QString error = PlayWord(word, row); !error.isEmpty()) {
            // Only a player going for all rows has put letters on the rack before a swap, so only
            // then is a second try made.
            if (!allRows)
                return error;
            // Tiles kept over a swap that were still moving may have spelt something else: once more, from a
            // clear rack.
            if (Find("ClearButton"))
                Tap("ClearButton");
            // The result can be dropped because PlayWord does its own waiting and reports a hand
            // that is not ready.
            Headless::RunUntil([] { return ReadyForOurWord(); }, 5);
            if (const QString again = PlayWord(word, row); !again.isEmpty())
                return again;
        }
        // Reached after a played word and after a skipped round alike, so both count; swaps go
        // round by continue and do not.
        ++played;
    }
    return {};
}

void PrepareOffscreen(int argc, char** argv, const DateTime& otherwise)
{
    // Qt reads this variable when the application object is made, so setting it later would have
    // no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    DateTime now = otherwise;
    // The bound keeps the value after the flag within the arguments, so a closing --now without a
    // value is ignored. A time that cannot be parsed leaves the one before in place, and the last
    // good one wins.
    for (int index = 1; index + 1 < argc; ++index)
        if (QByteArray(argv[index]) == "--now")
            if (const auto parsed = DateTime::Parse(QString::fromLocal8Bit(argv[index + 1])))
                now = parsed->ToUniversalTime();
    Headless::Prepare(now);
}
