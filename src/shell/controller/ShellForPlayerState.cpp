/*
 * Answers the player state from the model, the backend and the controller at the moment of each
 * call, and keeps no copy of its own. CurrentMatch turns the model's report and configuration into
 * one view, with a journey's details given as plain values and two callbacks. The pruning of
 * resignations picks its settings by whether the controller is initialized.
 */
#include "shell/controller/ShellForPlayerState.h"

#include "game/dictionary/ClientProperties.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/rules/MatchConfiguration.h"
#include "match/session/ResignCooldownUtils.h"
#include "multiplayer/adapter/MvBackend.h"
#include "shell/controller/Controller.h"
#include "shell/model/Model.h"

namespace Global {

bool ShellForPlayerState::HasClassicGames() const
{
    return Model::getInstance().HasClassicGames();
}

bool ShellForPlayerState::SettingsApplied() const
{
    return Model::getInstance().settingsApplied;
}

std::shared_ptr<MvRoom> ShellForPlayerState::FindRoom(const QString& id) const
{
    MvBackend* backend = MvBackend::getInstance();
    // Without a backend the answer is a null room, so the player state may ask before the
    // controller has made one.
    return backend ? backend->GetRoom(id) : nullptr;
}

std::optional<CurrentMatchView> ShellForPlayerState::CurrentMatch() const
{
    const Model& model = Model::getInstance();
    const auto report = model.currentMatchReport();
    const auto config = model.currentMatchConfig();
    // A view needs both halves: with only a report or only a configuration there is no current
    // match.
    if (!report || !config)
        return std::nullopt;
    CurrentMatchView view;
    view.Offline = config->IsOfflineMatch();
    view.Report = *report;
    const auto mode = model.CurrentEventConfig();
    // The cast also gives null for a null mode, so the type is read only from a real journey. Any
    // other mode leaves the view's journey members at their defaults.
    if (const auto journey = std::dynamic_pointer_cast<JourneysEventConfiguration>(mode);
        journey && mode->EventGameType == EventGameType::Journey) {
        view.IsJourney = true;
        view.JourneyRound = journey->GetCurrentRoundNumber();
        // The callbacks hold the journey by shared pointer, so it outlives a change of the model's
        // event for as long as the view is kept. They read the journey when called, not now.
        view.RoundIsBot = [journey](int round) {
            const auto rounds = journey->RoundConfigurations.value_or(QList<JourneysConfig>());
            // Rounds count from 0: with three configured, 2 can be a bot round, while -1 and 3
            // give false. A missing list counts as empty.
            return round >= 0 && round < rounds.size() && rounds[round].GamePlayType == GamePlayType::Bot;
        };
        view.OpponentAvatarIndex = [journey](int round) { return journey->GetOpponentAvatarIndex(round); };
    }
    return view;
}

QList<SerializableDateTime>
ShellForPlayerState::RemoveExpiredAndExcessResignations(const QList<SerializableDateTime>& dates)
{
    // The login merge comes before start-up has read the cooldown into the model: until then, the stored settings.
    const Controller* controller = Controller::getInstance();
    const ResignCooldownSettings settings =
        controller && controller->Initialized()
            ? Model::getInstance().resignCooldownSettings
            : ReadClientProperty<ResignCooldownSettings>("ResignCooldownSettings", ResignCooldownSettings());
    // The caller's list is const and stays as it was; the pruned list is the return value.
    return ResignCooldownUtils::RemoveExpiredAndExcessResignations(settings, &dates);
}

} // namespace Global
