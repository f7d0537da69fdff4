#pragma once

/// What the game's writes have found of the disk's room.
namespace FullDisk {

/// Whether the latest write of a file (`Files::Write`, `Files::WriteSoon`) failed for want of room, with none made
/// since: the disk is full, and what the game does meanwhile is kept nowhere.
bool Now();

} // namespace FullDisk
