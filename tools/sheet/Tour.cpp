#include "sheet/Tour.h"

#include "drive/Advanced.h"
#include "drive/Road.h"
#include "engine/core/Format.h"
#include "engine/scene/Headless.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "game/rules/MatchModel.h"
#include "game/rules/TileData.h"
#include "match/intro/IntroScreen.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "match/screens/overlays/CheerScript.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QRegularExpression>

namespace {

/// What takes a reward or moves a popup on, and what closes one that offers nothing to take.
QStringList PopupButtons()
{
    return RewardButtons + QStringList{"next", "close", "dismiss"};
}

/// What enters an event's next match from its slide, one name for each kind of slide.
const QStringList EventPlayButtons = {"eventPlay", "showdownPlay", "soloPlay", "journeyPlay"};

QString CurrentPopup()
{
    const PopupManager* popups = PopupManager::Existing();
    return popups && popups->HasPopup() ? EnumName(popups->CurrentPopupType()) : QString();
}

QString CurrentSlide()
{
    const SlidesScript* slides = SlidesScript::getInstance();
    return slides && !slides->isEmpty() ? EnumName(slides->CurrentSlideType()) : QString();
}

/// A file name for a screen's name.
QString FileNameOf(int index, const QString& name)
{
    QString plain = name.toLower();
    plain.replace(QRegularExpression("[^a-z0-9]+"), "-");
    return Format("{0}-{1}.png", QString::number(index).rightJustified(2, '0'), plain);
}

/// The texts on screen that lie within the stage, top to bottom, as `look` gives them.
QList<std::pair<QString, QRectF>> TextsOnStage(const QByteArray& look)
{
    QList<std::pair<QString, QRectF>> texts;
    for (const QJsonValue& value : QJsonDocument::fromJson(look).object().value("texts").toArray()) {
        const QJsonObject text = value.toObject();
        const QJsonArray rect = text.value("rect").toArray();
        if (rect.size() != 4)
            continue;
        const QRectF area(rect[0].toDouble(), rect[1].toDouble(), rect[2].toDouble(), rect[3].toDouble());
        if (area.left() >= 0 && area.right() <= Stage::Width && area.top() >= 0 && area.bottom() <= Stage::Height())
            texts.append({text.value("text").toString(), area});
    }
    return texts;
}

} // namespace

Tour::Tour(QString folder, int most) : _folder(std::move(folder)), _most(most) {}

void Tour::Shoot(const QString& name, double settle)
{
    if (Enough() || _taken.contains(name))
        return;
    _driver.Wait(settle);
    const QString file = QDir(_folder).filePath(FileNameOf(int(_shots.size()) + 1, name));
    if (!_driver.Shot(file)) {
        Miss(name, "the window could not be grabbed");
        return;
    }
    _taken.insert(name);
    _shots.append({name, file});
}

void Tour::Miss(const QString& name, const QString& why)
{
    if (!Enough())
        _missed.append(Format("{0}: {1}", name, why));
}

bool Tour::TapAny(const QStringList& names)
{
    for (const QString& name : names)
        if (_driver.Find(name))
            return _driver.Tap(name);
    return false;
}

void Tour::ClearPopups(const QString& where)
{
    // Two popups of one kind in a row, such as two chests, are shot apart.
    const PopUp* last = nullptr;
    int ofTheKind = 0;
    QString lastKind;
    for (int tries = 0; tries < 30; ++tries) {
        _driver.Wait(0.5);
        const QString popup = CurrentPopup();
        if (popup.isEmpty()) {
            // A hint's bubble waits for a tap anywhere.
            if (_driver.Find("Tap to continue")) {
                Shoot("hint (" + where + ")");
                _driver.TapAt({Stage::Width / 2, 60});
                continue;
            }
            if (!TutorialManager::IsGuidanceRunning())
                return;
            _driver.CloseWhatCovers();
            continue;
        }
        const PopUp* shown = PopupManager::Existing()->CurrentPopup().popup.data();
        if (shown != last) {
            ofTheKind = popup == lastKind ? ofTheKind + 1 : 1;
            last = shown;
            lastKind = popup;
        }
        Shoot(ofTheKind > 1 ? Format("popup {0} {1} ({2})", popup, QString::number(ofTheKind), where)
                            : Format("popup {0} ({1})", popup, where));
        // A popup that a button does not move on goes by the back key.
        if (tries % 3 == 2 || !TapAny(PopupButtons()))
            _driver.Back();
        _driver.Wait(1);
    }
}

void Tour::Home()
{
    for (int tries = 0; tries < 8; ++tries) {
        ClearPopups("home");
        if (Scenes::ActiveName() == "Default" && CurrentSlide().isEmpty() && CurrentPopup().isEmpty())
            break;
        if (Scenes::ActiveName() == "Default")
            _driver.Back();
        else
            TapAny({"outro_home", "Home", "MatchHomeButton"});
        _driver.Wait(2);
    }
    if (!_driver.Find("HomeTab"))
        return;
    _driver.Tap("HomeTab");
    _driver.Wait(1);
}

bool Tour::Play()
{
    TheRoad();
    if (!Enough())
        ALockedTile();
    if (!Enough())
        HomeAndItsTabs();
    if (!Enough())
        ALongName();
    if (!Enough())
        TheHeader();
    if (!Enough())
        AMatch();
    if (!Enough())
        AnAdvancedPlayer();
    if (!Enough())
        TheEvents();
    if (!Enough())
        TheDailyChallenge();
    return _driver.IsSound();
}

/// The new player's road, from the terms to home, with a shot of each stop as it first stands.
void Tour::TheRoad()
{
    Road road(false);
    std::optional<RoadStop> last;
    double idle = 0;
    for (double spent = 0; spent < 1200 && !Enough();) {
        const std::optional<RoadStop> stop = road.Where();
        if (!stop) {
            road.driver().Wait(0.5);
            spent += 0.5;
            if ((idle += 0.5) > 60)
                break;
            continue;
        }
        idle = 0;
        if (stop != last) {
            last = stop;
            Shoot("road: " + Road::NameOf(*stop));
        }
        if (*stop == RoadStop::Done)
            return;
        road.Act(*stop);
        spent += 1;
        ShootTheGuidance(Road::NameOf(*stop));
    }
    Miss("the end of the new player's road", "it stopped at " + (last ? Road::NameOf(*last) : QString("the start")));
}

/// What the guide, a hint or a popup puts up on the road, each step and kind once, as it first stands.
void Tour::ShootTheGuidance(const QString& stop)
{
    const TutorialManager* tutorials = TutorialManager::getInstance();
    if (!tutorials)
        return;
    if (!tutorials->FunnelStep().isEmpty())
        Shoot(Format("road: {0}, after {1} {2}", stop, tutorials->FunnelSection(), tutorials->FunnelStep()));
    if (tutorials->IsHandyHintRunning()) {
        // Each step of a hint as its spotlight comes up on the next target.
        const QString hint = tutorials->CurrentHandyHintRunning();
        const ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance();
        const bool lit = blockers && blockers->IsHighlighting();
        if (hint != _hint)
            _hint = hint, _hintStep = 0, _hintLit = false;
        if (lit && !_hintLit)
            ++_hintStep;
        _hintLit = lit;
        Shoot(Format("road: {0}, hint {1}, step {2}", stop, hint, QString::number(_hintStep)), 0.3);
    }
    if (const QString popup = CurrentPopup(); !popup.isEmpty())
        Shoot(Format("road: {0}, popup {1}", stop, popup));
}

void Tour::HomeAndItsTabs()
{
    ClearPopups("home");
    Shoot("home");
    const QList<std::pair<QString, QString>> tabs = {{"ShopTab", "shop tab"},
                                                     {"TilesTab", "tiles tab"},
                                                     {"EventsTab", "events tab"},
                                                     {"RewardsTab", "rewards tab"},
                                                     {"FriendsTab", "friends tab"}};
    for (const auto& [tab, name] : tabs) {
        if (!_driver.Tap(tab)) {
            Miss(name, "no " + tab);
            continue;
        }
        ClearPopups(name);
        Shoot(name);
        // The rest of a long tab, further down.
        _driver.Drag({375, 1050}, {375, 450});
        _driver.Wait(1);
        Shoot(name + ", further down");
        ClearPopups(name);
    }
    Home();
}

/// What the tiles at home that the player's level has not opened yet say when they are tapped: each lock answers
/// for its tile.
void Tour::ALockedTile()
{
    Home();
    int locks = 0;
    for (const auto& [name, rect] : _driver.Tappables()) {
        if (name != "levelLock")
            continue;
        _driver.TapAt(rect.center());
        Shoot(Format("a locked tile at home, tapped ({0})", QString::number(++locks)), 0.4);
        _driver.Wait(2);
    }
    if (!locks)
        Miss("a locked tile at home", "no tile at home is locked");
    ClearPopups("a locked tile at home");
    Home();
}

/// A rename to a name as long as the field takes, and the welcome that follows it.
void Tour::ALongName()
{
    Home();
    if (!_driver.Tap("profilePicture") || !_driver.Until("editName", 3) || !_driver.Tap("editName") ||
        !_driver.Until("nameFieldBlocker", 10)) {
        Miss("the welcome after a rename", "no name field from the profile picture");
        Home();
        return;
    }
    _driver.Wait(2);
    _driver.Tap("nameFieldBlocker");
    _driver.Wait(0.5);
    if (QQuickItem* input = Stage::Window()->activeFocusItem())
        input->setProperty("text", QString());
    _driver.Type("Wordsmith Extraordinaire");
    Shoot("the name field, full");
    if (_driver.Tap("useTypedName") && _driver.Until("claimReward", 10))
        Shoot("the welcome after a rename");
    else
        Miss("the welcome after a rename", "the name was not taken");
    ClearPopups("the welcome after a rename");
    Home();
}

/// What the header and home's own buttons lead to: the level tree, the tiles hub, settings and the help centre,
/// the profile and the gem shop.
void Tour::TheHeader()
{
    const QList<std::pair<QString, QString>> buttons = {{"chapter", "level tree"},
                                                        {"tiles", "tiles hub"},
                                                        {"settings", "settings"},
                                                        {"profilePicture", "profile"},
                                                        {"gemsShop", "gem shop"}};
    for (const auto& [button, name] : buttons) {
        Home();
        if (!_driver.Tap(button)) {
            Miss(name, "no " + button + " at home");
            continue;
        }
        _driver.Wait(1.5);
        ClearPopups(name);
        Shoot(name);
        if (button == "tiles" && _driver.Tap("album")) {
            ClearPopups("tile album");
            Shoot("tile album");
        }
        if (button == "settings") {
            if (_driver.Tap("helpCentre")) {
                _driver.Wait(3);
                Shoot("help centre", 3);
                // The first article the centre lists.
                const auto texts = TextsOnStage(_driver.Look());
                bool opened = false;
                for (const auto& [text, rect] : texts)
                    if (rect.top() > 400 && rect.width() > 200 && text.size() > 12) {
                        opened = _driver.TapAt(rect.center());
                        break;
                    }
                if (opened)
                    Shoot("help article", 3);
                else
                    Miss("help article", "the centre listed none");
                TapAny({"HelpDone"});
                _driver.Wait(1);
            } else {
                Miss("help centre", "no helpCentre in settings");
            }
            // The texts that ship with the game, as the settings' links open them.
            for (const auto& [link, page] : {std::pair{"settingsTerms", "terms of service"},
                                             {"settingsPrivacy", "privacy notice"},
                                             {"settingsSupport", "support"}}) {
                if (!_driver.Tap(link)) {
                    Miss(page, QString("no ") + link + " in settings");
                    continue;
                }
                _driver.Wait(1);
                Shoot(page);
                TapAny({"PageBack"});
                _driver.Wait(1);
            }
        }
    }
    Home();
}

/// A quick match at its moments: the intro, the round's banner, the hand, tiles on the rack, the cheer after a
/// word, the pause menu, the last round and the result.
void Tour::AMatch()
{
    Home();
    if (!_driver.Tap("play")) {
        Miss("a match", "no play button at home");
        return;
    }
    _driver.Wait(1);
    if (!CurrentSlide().isEmpty() || !CurrentPopup().isEmpty()) {
        Shoot("play: " + (CurrentSlide().isEmpty() ? CurrentPopup() : CurrentSlide()), 1);
        TapAny({"instantMatch", "randomMatch", "playAnyway"});
    }
    if (Headless::RunUntil([] { return Scenes::ActiveName() != "Default"; }, 20))
        Shoot("match intro", 0.3);
    if (_driver.Until("RoundIntro", 20))
        Shoot("round intro", 0.2);
    else
        Miss("round intro", "no round banner came");
    if (!Headless::RunUntil([] { return Road::OurHandIsReady() && !Road::Blocking(); }, 60)) {
        Miss("the tray", "the hand was never ours");
        return;
    }
    ClearPopups("match");
    Shoot("tray", 0.5);
    // The board's bubble, opened from its name, and closed by the next tap.
    if (_driver.Tap("BoardInfo")) {
        Shoot("board tooltip", 0.5);
        // On the bare margin beside the rack, where nothing else takes the tap.
        _driver.TapAt({10, 760});
        _driver.Wait(0.5);
    } else {
        Miss("board tooltip", "no BoardInfo");
    }
    QString letters;
    for (TileData* tile : MatchMain::Model::getInstance().GetTrayTiles().mid(0, 3))
        letters += tile->letter();
    if (_driver.Spell(letters).isEmpty())
        Shoot("rack with tiles", 0.3);
    else
        Miss("rack with tiles", "the letters did not go up");
    if (_driver.Tap("MenuButton")) {
        Shoot("pause menu", 1);
        TapAny({"MenuClose"});
        _driver.Wait(1);
    } else {
        Miss("pause menu", "no MenuButton");
    }
    // The chest that the match fills, opened from its button on the card, and the bonus's explainer.
    ShootWhatOpens("PvPChestInfo", "the chest screen mid-match");
    ShootWhatOpens("LettaroInfo", "the Lettaro bonus explained");
    int played = 0;
    if (_driver.Autoplay(1, played).isEmpty()) {
        // The cheer comes once the word has landed and the meter has had its turn.
        (void)Headless::RunUntil(
            [] {
                auto* top = MatchMain::TopCanvasScript::getInstance();
                return top && FindBelow<CheerScript>(top);
            },
            8);
        Shoot("the cheer after a word", 0.3);
    } else
        Miss("the cheer after a word", "no word was played");
    ClearPopups("match");
    SkipARound();
    FinishAndShootTheResult("result");
    Home();
}

void Tour::ShootWhatOpens(const QString& button, const QString& name)
{
    if (!_driver.Tap(button)) {
        Miss(name, "no " + button);
        return;
    }
    Shoot(name, 1);
    ClearPopups(name);
    _driver.CloseWhatCovers();
}

/// A round given away from the pause menu, as its notice first stands and once it has settled.
void Tour::SkipARound()
{
    QString why = "the hand was never ours";
    for (int tries = 0; tries < 5; ++tries) {
        _driver.CloseWhatCovers();
        if (!Headless::RunUntil([] { return Road::OurHandIsReady() && !Road::Blocking(); }, 60))
            break;
        why = "the pause menu did not open";
        if (_driver.Tap("MenuButton") && _driver.Until("MenuClose", 3)) {
            why = "the pause menu offered no skip";
            if (_driver.Until("SkipButton", 3) && _driver.Tap("SkipButton")) {
                Shoot("a skipped round", 0.4);
                Shoot("a skipped round, settled", 2);
                ClearPopups("a skipped round");
                return;
            }
        }
        TapAny({"MenuClose"});
        _driver.Wait(2);
    }
    Miss("a skipped round", why);
}

bool Tour::CanEnter()
{
    const auto found = [this] {
        return std::any_of(EventPlayButtons.begin(), EventPlayButtons.end(),
                           [this](const QString& name) { return _driver.Find(name); }) ||
               _driver.Find("soloStart");
    };
    if (found())
        return true;
    // A ladder's first round sits at the foot of its slide.
    _driver.Drag({375, 1000}, {375, 300});
    _driver.Wait(1);
    return found();
}

void Tour::PlayToTheResult(const QString& what)
{
    // A climb starts on a slide of its own.
    if (!TapAny(EventPlayButtons) && _driver.Tap("soloStart")) {
        _driver.Wait(2);
        ClearPopups(what);
        Shoot(what + ", started");
        TapAny(EventPlayButtons);
    }
    if (Headless::RunUntil([] { return Stage::Root()->findChild<IntroScreen*>(); }, 20))
        Shoot(what + " intro", 0.6);
    if (!Headless::RunUntil([] { return Road::OurHandIsReady(); }, 60)) {
        Miss(what + " result", "its match did not start");
        return;
    }
    ClearPopups(what);
    Shoot(what + " match", 0.5);
    FinishAndShootTheResult(what + " result");
}

void Tour::FinishAndShootTheResult(const QString& name)
{
    int played = 0;
    if (!_driver.Autoplay(-1, played).isEmpty())
        _driver.CloseWhatCovers();
    if (!_driver.Until("outro_home", 60)) {
        Miss(name, "no result screen");
        return;
    }
    Shoot(name, 1);
    Shoot(name + ", counted", 7);
    _driver.Tap("outro_home");
    _driver.Wait(3);
    ClearPopups("after the match");
}

/// Levels, gems, dust, tickets and every tile, granted as the game grants them, with the level-ups they bring.
void Tour::AnAdvancedPlayer()
{
    Home();
    GrantAdvancedPlayer();
    _driver.Wait(3);
    ClearPopups("an advanced player");
    Home();
    Shoot("home, advanced");
}

/// The events tab and each event's slide that its cards open.
void Tour::TheEvents()
{
    Home();
    if (!_driver.Tap("EventsTab")) {
        Miss("events", "no EventsTab");
        return;
    }
    _driver.Wait(2);
    ClearPopups("events tab");
    Shoot("events tab, advanced");
    QStringList seen;
    for (int card = 0; card < 12 && !Enough(); ++card) {
        // The next card of the list that is not yet seen, by its title.
        std::optional<std::pair<QString, QPointF>> next;
        for (int scroll = 0; scroll < 6 && !next; ++scroll) {
            for (const auto& [name, rect] : _driver.Tappables()) {
                if (!name.endsWith("Card") && name != "eventCard" && name != "journeyCard")
                    continue;
                if (rect.center().y() < 200 || rect.center().y() > 1120 || rect.center().x() < 0 ||
                    rect.center().x() > Stage::Width)
                    continue;
                QString title;
                for (const auto& [text, area] : TextsOnStage(_driver.Look()))
                    if (rect.contains(area.center()) && title.isEmpty() && text.size() > 3)
                        title = text;
                const QString key = name + ":" + title;
                if (!seen.contains(key)) {
                    next = {key, rect.center()};
                    break;
                }
            }
            if (!next) {
                _driver.Drag({375, 1000}, {375, 600});
                _driver.Wait(1);
            }
        }
        if (!next)
            break;
        seen.append(next->first);
        _driver.TapAt(next->second);
        _driver.Wait(2);
        ClearPopups("event " + next->first);
        Shoot("event slide " + next->first);
        // Each event that can be entered at once is played to its result, for its board and its result screen.
        if (CanEnter()) {
            PlayToTheResult("event " + next->first);
            Home();
        } else {
            _driver.Back();
        }
        _driver.Wait(1.5);
        ClearPopups("events tab");
        if (!_driver.Find("EventsTab"))
            Home();
        _driver.Tap("EventsTab");
        _driver.Wait(1.5);
        for (int scroll = 0; scroll < 2; ++scroll)
            _driver.Drag({375, 450}, {375, 1050});
    }
    if (seen.isEmpty())
        Miss("event slides", "no event card on the events tab");
    Home();
}

void Tour::TheDailyChallenge()
{
    Home();
    if (!_driver.Tap("dailyChallenge")) {
        Miss("daily challenge", "no dailyChallenge at home");
        return;
    }
    _driver.Wait(2);
    Shoot("daily challenge");
    if (Headless::RunUntil([] { return Road::OurHandIsReady() && !Road::Blocking(); }, 60)) {
        ClearPopups("daily challenge");
        Shoot("daily challenge match", 0.5);
        FinishAndShootTheResult("daily challenge result");
    } else {
        Miss("daily challenge match", "the hand was never ours");
    }
    ClearPopups("daily challenge");
    Home();
}
