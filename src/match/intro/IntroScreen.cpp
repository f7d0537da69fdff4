/*
 * Fills the intro overlay of a match, plays its clip and passes the clip's key frames on to the
 * match scene. OnStart writes the names, wins or title from the model, then the background and
 * emblem, and starts the clip last. OnKeyFrame turns the clip's events into calls on the match
 * scene, while OnUpdate removes the node when the clip stops. The match configuration must be in
 * the model beforehand: without it neither names nor title are written.
 */
#include "match/intro/IntroScreen.h"

#include "engine/assets/Pictures.h"
#include "engine/core/Enums.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "events/runtime/EventController.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/rules/MatchConfiguration.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "match/screens/frame/MainCanvasScript.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvRoom.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "shell/model/Model.h"
#include "shell/sound/AudioManager.h"

#include <QQmlProperty>

QML_TYPE(IntroScreen)

namespace {

// The board is looked up by the room's template names; without a room the lookup gets no value at
// all, which is not the same as an empty name.
const PvpBoardDisplayObject& CurrentBoard()
{
    const auto room = MatchController::GetCurrentRoom();
    return PvpBoardDisplaySettings::Get().GetBoardDisplayObjectFromRoom(
        room ? std::optional<QString>(room->GetClientParameter("roomTemplateNames")) : std::nullopt);
}

/// The board's intro picture, or the kind's background.
QString BackgroundOf(const EventConfigurationBase& config)
{
    const EventDisplaySettings& looks = EventDisplaySettings::BuiltIn();
    switch (config.EventGameType) {
    case EventGameType::Standard: {
        const auto& board = CurrentBoard();
        // A board whose intro picture isn't among the assets falls back to the standard
        // background.
        return Pictures::Exists(board.IntroBG()) ? board.IntroBG() : looks.StandardBackgroundSprite();
    }
    case EventGameType::Leaderboard:
        if (const auto* board = dynamic_cast<const LeaderboardEventConfiguration*>(&config)) {
            if (board->LeaderboardType == LeaderBoardTypes::BestScore)
                return looks.HighscoreBackgroundSprite();
            if (board->LeaderboardType == LeaderBoardTypes::AdditiveScore)
                return looks.TotaliserBackgroundSprite();
        }
        // Empty means no change: SetupBackground then leaves the images as the scene has them. The
        // daily challenge uses the same.
        return {};
    case EventGameType::Ladder:
        return config.TimeLimitType != TimeLimitTypes::None ? looks.BlitzBackgroundSprite()
                                                            : looks.ShowdownBackgroundSprite();
    case EventGameType::Solo:
        return looks.SoloBackgroundSprite();
    case EventGameType::Journey:
        return looks.JourneyBackgroundSprite();
    case EventGameType::DailyChallenge:
        return {};
    default:
        return looks.StandardBackgroundSprite();
    }
}

} // namespace

IntroScreen::IntroScreen(QQuickItem* parent) : Node(parent) {}

// Gives either an emoji or the name of a picture, such as "ui/calendar" or a board's icon, so
// whatever shows it must handle both.
QString IntroScreen::EmblemOf(const EventConfigurationBase& config)
{
    switch (config.EventGameType) {
    case EventGameType::Leaderboard:
        if (const auto* board = dynamic_cast<const LeaderboardEventConfiguration*>(&config))
            if (board->LeaderboardType == LeaderBoardTypes::AdditiveScore)
                return "🧮";
        // Also the answer for a board that isn't a LeaderboardEventConfiguration; only additive
        // scores have their own emblem.
        return "🏆";
    case EventGameType::Ladder:
        return config.TimeLimitType != TimeLimitTypes::None ? "⚡" : "⚔️";
    case EventGameType::Solo:
        return "🎯";
    case EventGameType::Journey:
        return "🧭";
    case EventGameType::DailyChallenge:
        return "ui/calendar";
    default: {
        const QString icon = CurrentBoard().BoardIcon();
        return Pictures::Exists(icon) ? icon : "🎲";
    }
    }
}

QString IntroScreen::ShortName(const QString& name)
{
    // The result never passes 16 characters: a name of 16 stays whole, one of 17 becomes 13 and
    // three dots.
    return name.size() > 16 ? name.left(13) + "..." : name;
}

void IntroScreen::InitialisePlayerUI(const QString& username)
{
    // An empty name keeps the one already shown. The opponent's is set even when empty, which
    // blanks it.
    if (username.isEmpty())
        return;
    playerUsername = ShortName(username);
    emit namesChanged();
}

void IntroScreen::InitialiseOpponentUI(const QString& username)
{
    opponentUsername = ShortName(username);
    emit namesChanged();
}

void IntroScreen::SetupBackground(const EventConfigurationBase& config)
{
    if (_eventSpritesToUpdate.isEmpty())
        return;
    const QString picture = BackgroundOf(config);
    if (picture.isEmpty())
        return;
    for (QQuickItem* image : _eventSpritesToUpdate)
        if (image)
            QQmlProperty::write(image, "name", picture);
}

void IntroScreen::OnStart()
{
    Global::Model& model = Global::Model::getInstance();
    const auto mode = model.CurrentEventConfig();
    const auto config = model.currentMatchConfig();
    const bool daily = mode && mode->EventGameType == EventGameType::DailyChallenge;
    if (!daily)
        AudioManager::Play("MatchIntro");
    // Hides the wins against a bot in any kind of match; the multiplayer branch below decides for
    // itself.
    if (_statsObject && config && config->OpponentType() == OpponentType::Bot)
        _statsObject->setVisible(false);

    if (config && config->IsMultiPlayerMatch()) {
        const auto me = LocalProfileManager::GetLocalDisplayUser();
        LocalProfileManager* profiles = LocalProfileManager::getInstance();
        const auto opponent = profiles ? profiles->GetDisplayUserForCurrentMatch(false) : nullptr;
        // Hidden first and shown again only when there is a saved record against this opponent, so
        // an empty tally is never on view.
        if (_statsObject)
            _statsObject->setVisible(false);
        if (SaveDataManager* save = SaveDataManager::Instance(); save && opponent) {
            // Comes before VersusInfo is read, so that the record used below is the one left by
            // this check.
            save->CheckValidateUserVersusEntry(opponent.get());
            const auto versus = save->VersusInfo();
            // Records are kept by the full user name, not the display name written on the card. A
            // bot's stay hidden even if there is one.
            if (versus && versus->contains(opponent->FullUsername()) && config->OpponentType() != OpponentType::Bot) {
                const UserVersusInfo info = versus->value(opponent->FullUsername());
                if (_statsObject)
                    _statsObject->setVisible(true);
                if (_yourWinStatText)
                    QQmlProperty::write(_yourWinStatText, "text", QString::number(info.YourWins));
                if (_opponentWinStatText)
                    QQmlProperty::write(_opponentWinStatText, "text", QString::number(info.TheirWins));
            }
        }
        InitialisePlayerUI(me ? me->displayName : QString());
        InitialiseOpponentUI(opponent ? opponent->displayName : QString());
    } else if (config) {
        const QString name = config->EventName();
        // An event without a name shows its game type, a name that is a text key is translated,
        // and any other is shown as it is.
        const QString title = name.isEmpty() ? EnumName(config->GameType()) : Texts::Has(name) ? Translate(name) : name;
        if (_eventTitleText1)
            QQmlProperty::write(_eventTitleText1, "text", title);
    }
    if (mode) {
        SetupBackground(*mode);
        _kindEmblem = EmblemOf(*mode);
        emit kindChanged();
    }
    _clip = PlayClip(_anim);
}

void IntroScreen::OnUpdate()
{
    // The clip may not be playing yet at the first updates. The flag makes sure it has been seen
    // playing before a stopped clip counts as finished; without it the intro could remove itself
    // too early.
    if (_clip.IsPlaying())
        _started = true;
    else if (_started)
        Destroy(this);
}

void IntroScreen::OnKeyFrame(const QString& event)
{
    // The strings must match the event names in the clip; any other event is ignored.
    if (event == "AnimationComplete")
        AnimationComplete();
    else if (event == "AvatarPlaced")
        AvatarPlaced();
}

void IntroScreen::AnimationComplete()
{
    // The match scene takes over from the intro scene while the clip plays; it may not have started yet.
    if (MatchMain::Controller* controller = MatchMain::Controller::getInstance(); controller && controller->IsStarted())
        controller->IntroAnimComplete();
    else
        Routines::Start(MatchOverlayCanvasScript::getInstance(), TellControllerWhenStarted());
}

Routine IntroScreen::TellControllerWhenStarted()
{
    co_await Until([] {
        MatchMain::Controller* controller = MatchMain::Controller::getInstance();
        return controller && controller->IsStarted();
    });
    // Fetched again, as there may have been no controller when the wait began.
    MatchMain::Controller::getInstance()->IntroAnimComplete();
}

void IntroScreen::AvatarPlaced()
{
    // Without a main canvas the event is dropped, not held back as the end of the intro is.
    if (auto* main = MatchMain::MainCanvasScript::getInstance())
        main->OnAvatarsPlaced();
}

void IntroScreen::SetWins(QQuickItem* text, const QJsonObject& data)
{
    // JSON numbers arrive as doubles; the cast drops any fraction, so 12.0 is written as "12".
    // Without the key the text stays as it was.
    if (text && data.contains("totalwins"))
        QQmlProperty::write(text, "text", QString::number(qint64(data.value("totalwins").toDouble())));
}

void IntroScreen::StatsReceivedPlayerCallback(const QJsonObject& data, const QJsonObject& meta)
{
    // Both objects must have content; otherwise the number already on show is kept.
    if (!data.isEmpty() && !meta.isEmpty())
        SetWins(_yourWinStatText, data);
}

void IntroScreen::StatsReceivedOpponentCallback(const QJsonObject& data, const QJsonObject& meta)
{
    if (!data.isEmpty() && !meta.isEmpty())
        SetWins(_opponentWinStatText, data);
}
