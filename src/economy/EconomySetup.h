#pragma once

/// The economy's part of the game's start.
namespace EconomySetup {

/// What the player state needs of the economy.
void ProvideServices();
/// Makes the reward, progression and money managers and the store connection, once the backend stands, so that
/// they hear the first settings and catalogue.
void Connect();

} // namespace EconomySetup
