#pragma once

/// The profile folder belongs to one game at a time, and the game needs to be able to make files in it.
namespace ProfileFolder {

/// Makes the folder, checks that files can be made in it and that those it holds can be written, and holds it for this
/// process until it ends. Throws, with a message for the player, when the folder cannot be made or written, or when
/// another game holds it. `chosen` says whether the player named the folder, or it is the default under the home
/// folder. A full disk is no reason to stop, but for a new profile: the game starts from what the folder holds.
void Claim(bool chosen);

} // namespace ProfileFolder
