#pragma once

struct CorvaneModules;

/// Joins the player state to the game: its backend module, its clock and what the game modes read of it.
namespace PlayerStateSetup {

/// What the game modes read of the player.
void ProvideServices();
/// Before the backend is created: adds the user-state module.
void AddModules(CorvaneModules& modules);
/// Once the backend exists: the server clock learns from every settings answer, and the statistics manager starts.
void Connect();

} // namespace PlayerStateSetup
