#include "shell/controller/ShellForPlayerState.h"

#include "match/session/ResignCooldownUtils.h"
#include "multiplayer/adapter/MvBackend.h"
#include "shell/model/Model.h"

namespace Global {

bool ShellForPlayerState::HasClassicGames() const
{
    return Model::getInstance().HasClassicGames();
}

std::shared_ptr<MvRoom> ShellForPlayerState::FindRoom(const QString& id) const
{
    MvBackend* backend = MvBackend::getInstance();
    return backend ? backend->GetRoom(id) : nullptr;
}

QList<SerializableDateTime>
ShellForPlayerState::RemoveExpiredAndExcessResignations(const QList<SerializableDateTime>& dates)
{
    return ResignCooldownUtils::RemoveExpiredAndExcessResignations(Model::getInstance().resignCooldownSettings, &dates);
}

} // namespace Global
